/*
 * Carries out the changes to the profile's parts, each ending in a save of the whole profile. Most
 * go through `Store`, which sets one field and then calls `Player::Save`, so fields changed just
 * before it are saved along with it.
 */
#include "Game/Profile/Player.h"

namespace {

// The field must belong to the current profile, because `Player::Save` writes that one and would
// miss a change made to a copy.
template <class T> void Store(T& field, const T& value) {
    field = value;
    Player::Save();
}

} // namespace

// A count of 0 means that this step grows first. The chest's 10, 2, 5, 10 gives 20 and 30 by tens,
// then `toAdd` becomes 15 and gives 45 and 60, then 20 gives 80.
void LevelSchedule::Step(int stepsAfterGrowing) {
    if (requiredStepToIncrease > 0) {
        --requiredStepToIncrease;
    } else {
        toAdd = SaturatingSum(toAdd, stepIncreaseAmount);
        requiredStepToIncrease = stepsAfterGrowing;
    }
    Store(currentReqLevel, SaturatingSum(currentReqLevel, toAdd));
}

void StarChest::UpdateRequiredStarCount() {
    // Taken before `currentStep` changes, since it also chooses the amount below. From 5 stars at
    // step 1 the goals run 15, 30, 40, 55.
    const bool odd = currentStep % 2 != 0;
    currentStep = odd ? SaturatingSum(currentStep, 1) : 1;
    Store(currentReqStar, SaturatingSum(currentReqStar, odd ? toAddSingle : toAddDouble));
}

void PlayerEvent::SaveEvent() { Player::Save(); }
void PlayerEvent::SetSavedSeconds(int amount) { Store(savedSeconds, amount); }

void PlayerProperties::SetCoin(int value) { Store(coin, value); }
// The amount is widened before it is negated, as the smallest int has no positive counterpart in
// an int.
void PlayerProperties::UseHealth(int amount) { Store(live, std::max(SaturatingSum(live, -std::int64_t(amount)), 0)); }
void PlayerProperties::SetHealth(int value) { Store(live, std::min(value, maxLife)); }
void PlayerProperties::SetDutyFreeItemSave(const std::string& value) { Store(dutyFreeItemSave, value); }
void PlayerProperties::SetWeeklyScore(int value) { Store(weeklyScore, value); }
void PlayerProperties::SetChestLastGive(int value) { Store(chestLastGive, value); }
void PlayerProperties::SetChestLastGive2(int value) { Store(chestLastGive2, value); }

void PlayerProperties::SetLifeItemSave(const std::string& value) {
    // Lives above the maximum are cut here, and the save below writes both changes.
    live = std::min(live, maxLife);
    Store(lifeItemSave, value);
}

void PlayerSettings::SetName(const std::string& value) { Store(Name, value); }
void PlayerSettings::SetSound(int value) { Store(SoundValue, value); }
void PlayerSettings::SetMusic(int value) { Store(MusicValue, value); }
void PlayerSettings::SetVibration(int value) { Store(VibrationStatus, value); }
void PlayerSettings::SetPiano(int value) { Store(PianoValue, value); }
void PlayerSettings::SetAvatar(int value) { Store(Avatar, value); }
void PlayerSettings::SetLanguage(const std::string& value) { Store(Language, value); }
void PlayerSettings::SetCountry(const std::string& value) { Store(Country, value); }

void PlayerStore::SetSubscription(bool status) { Store(Player::ins().Store.Subscription, status); }
void PlayerStore::SetAdDisabled(bool status) { Store(Player::ins().Store.AdDisabled, status); }

void PlayerStore::AddPlayerItem(const std::string& itemName) {
    // An item already owned is not listed twice, but the profile is saved either way.
    if (auto& items = Player::ins().Store.BuyedItems; std::ranges::count(items, itemName) == 0)
        items.push_back(itemName);
    Player::Save();
}
