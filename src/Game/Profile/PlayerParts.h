// The parts of the profile. Every operation saves the whole of the current profile.
#pragma once

#include "Engine/Core/Clock.h"
#include "Engine/Storage/Record.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

/// A sum that stops at the limits of an int.
inline int SaturatingSum(std::int64_t a, std::int64_t b) {
    // The 64-bit addition cannot overflow for two ints, so the clamp sees the true sum: the
    // largest int plus 1 stays the largest int.
    return int(std::clamp<std::int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// A level at which something is next due, in steps that grow.
struct LevelSchedule {
    int currentReqLevel;
    // Steps left before `toAdd` grows; at 0 the next step grows it.
    int requiredStepToIncrease;
    // What `toAdd` gains at each growth.
    int stepIncreaseAmount;
    // The distance from one due level to the next.
    int toAdd;

    // Hands each field to the visitor that reads or writes the record; a field left out here would
    // not be saved.
    void Fields(auto&& visit) {
        FIELD(currentReqLevel), FIELD(requiredStepToIncrease), FIELD(stepIncreaseAmount), FIELD(toAdd);
    }
    void Step(int stepsAfterGrowing);
};

// Due at level 10, then 20, 30, 45, 60, 80: each distance is used twice, once when it grows and
// once for the 1 passed to `Step`.
struct LevelChest : LevelSchedule {
    LevelChest() : LevelSchedule{10, 2, 5, 10} {}
    void UpdateRequiredLevelCount() { Step(1); }
};

// Due at level 5, then 10, 15, 20, 30, 40, 50, 65: each distance is used three times, as `Step`
// gets 2.
struct PlayerMiniGame : LevelSchedule {
    PlayerMiniGame() : LevelSchedule{5, 3, 5, 5} {}
    void UpdateRequiredLevel() { Step(2); }
};

struct StarChest {
    int currentReqStar = 5;
    int toAddSingle = 10;
    int toAddDouble = 15;
    // Alternates between 1 and 2: `toAddSingle` is added on leaving 1, `toAddDouble` on leaving 2.
    int currentStep = 1;

    void Fields(auto&& visit) { FIELD(currentReqStar), FIELD(toAddSingle), FIELD(toAddDouble), FIELD(currentStep); }
    void UpdateRequiredStarCount();
};

struct PlayerChests {
    LevelChest levelChest;
    StarChest starChest;

    void Fields(auto&& visit) { FIELD(levelChest), FIELD(starChest); }
};

struct PlayerEvent {
    int eventCurrentLevel = 1;
    int eventCurrentCollectedItemCount = 0;
    int eventRecentCollectedItem = 0;
    int savedSeconds = 0;
    std::string lastSaveTime;
    std::string claimedData = "000000000000000";

    void Fields(auto&& visit) {
        FIELD(eventCurrentLevel), FIELD(eventCurrentCollectedItemCount), FIELD(eventRecentCollectedItem);
        FIELD(savedSeconds), FIELD(lastSaveTime), FIELD(claimedData);
    }
    // For callers that change the event's fields directly, which saves nothing by itself.
    static void SaveEvent();
    void SetSavedSeconds(int amount);
    int GetEventCurrentLevel() const { return eventCurrentLevel; }
    int GetEventCurrentCollectedItemCount() const { return eventCurrentCollectedItemCount; }
    int GetSavedSeconds() const { return savedSeconds; }
    void AddEventCurrentCollectedItem() {}
};

struct PlayerProperties {
    // The balance that is spent; `Player::Coin` is a separate number.
    int coin = 300;
    int live = 5;
    // The cap for `live`. `Player::Repair` puts the default back when a loaded value is below 1.
    int maxLife = 5;
    std::string lifeItemSave;
    std::string dutyFreeItemSave = "00";
    int weeklyScore = 0;
    int chestLastGive = 1;
    int chestLastGive2 = 0;

    void Fields(auto&& visit) {
        FIELD(coin), FIELD(live), FIELD(maxLife), FIELD(lifeItemSave), FIELD(dutyFreeItemSave);
        FIELD(weeklyScore), FIELD(chestLastGive), FIELD(chestLastGive2);
    }
    void AddCoin(int amount) { SetCoin(SaturatingSum(coin, amount)); }
    // Stops at 0 and does not report a shortfall: using 500 of 300 coins leaves 0, so a caller
    // that needs the full price must compare first.
    void UseCoin(int amount) { SetCoin(std::max(SaturatingSum(coin, -std::int64_t(amount)), 0)); }
    void SetCoin(int value);
    // The cap comes from `SetHealth`: 4 lives plus 3 make 5 when the maximum is 5.
    void AddHealth(int amount) { SetHealth(SaturatingSum(live, amount)); }
    void UseHealth(int amount);
    void SetHealth(int value);
    void SetLifeItemSave(const std::string& value);
    void SetDutyFreeItemSave(const std::string& value);
    void SetWeeklyScore(int value);
    void AddWeeklyScore(int amount) { SetWeeklyScore(SaturatingSum(weeklyScore, amount)); }
    void SetChestLastGive(int value);
    void SetChestLastGive2(int value);
};

struct PlayerSettings {
    std::string Name;
    int SoundValue = 1;
    int MusicValue = 1;
    int VibrationStatus = 1;
    int PianoValue = 1;
    int Avatar = 0;
    // While empty, loading a profile leaves the game's language as it is.
    std::string Language;
    // The first run stores the device's region in capitals, or US when none is known.
    std::string Country;

    void Fields(auto&& visit) {
        FIELD(Name), FIELD(SoundValue), FIELD(MusicValue), FIELD(VibrationStatus), FIELD(PianoValue);
        FIELD(Avatar), FIELD(Language), FIELD(Country);
    }
    void SetName(const std::string& value);
    void SetSound(int value);
    void SetMusic(int value);
    void SetVibration(int value);
    void SetPiano(int value);
    void SetAvatar(int value);
    // Only records the choice; it does not switch the language that the game is showing.
    void SetLanguage(const std::string& value);
    void SetCountry(const std::string& value);
};

struct PlayerStore {
    bool AdDisabled = false;
    bool StarterKit = false;
    // Holds each name once as long as items are added through `AddPlayerItem`.
    std::vector<std::string> BuyedItems;
    bool Subscription = false;
    UtcTime SubscriptionNextGiftTime{};
    bool SubscriptionCheckGift = false;

    void Fields(auto&& visit) {
        FIELD(AdDisabled), FIELD(StarterKit), FIELD(BuyedItems), FIELD(Subscription), FIELD(SubscriptionCheckGift);
    }
    // These change the current profile's store.
    static void AddPlayerItem(const std::string& itemName);
    static void SetSubscription(bool status);
    static void SetAdDisabled(bool status);
};
