/*
 * Keeps the event's progress in members and mirrors it into the player's profile, where
 * `SaveEventData` replaces the whole stored record at once. Picked-up objects wait in the profile
 * until `GetRecentCollected` moves them into the stage's count; the request slider then animates,
 * and a slider that ends full completes the stage. A one-second countdown runs beside this, and
 * when it reaches zero it clears the progress and starts a new cycle. `LoadTime` has to come
 * first: until it has run, saves, pauses and city resets do nothing. During the road's transition
 * mode counting is held back, and `Resume` makes up for it.
 */
#include "Game/Event/EventManager.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/World.h"
#include "Game/Event/EventDisplay.h"
#include "Game/Event/UIEvent.h"
#include "Game/Info/UIInfo.h"
#include "Game/Menu/Road/RoadManager.h"
#include "Game/Menu/UI/UIFaderController.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Game/Common/KestraneManager.h"
#include "Game/Tessaline/Game/Scenes/MenuScene.h"

namespace {

constexpr int kTargetObjects = 10;

// A reference into the live profile, so an assignment through it changes the stored state straight
// away, ahead of any `SaveEvent`.
PlayerEvent& Stored() { return Player::ins().Event; }

void GiveMoney(int value) { KestraneManager::instance->coinsSystem->BuyCoins(value); }

void GiveHealth(int value) {
    for (int i = 0; i < value; ++i)
        KestraneManager::instance->livesSystem->AddLife();
}

auto GiveTokens(TokensType kind) {
    return [kind](int value) { Player::ins().Tokens.Add(kind, value); };
}

/// 0 for a time that cannot be read, and for one still to come: a clock set back must not lengthen the event.
std::int64_t SecondsSince(const std::string& time) {
    const auto then = Clock::ParseIso(time);
    const auto since = then ? std::chrono::duration_cast<std::chrono::seconds>(Clock::UtcNow() - *then).count() : 0;
    return std::max<std::int64_t>(since, 0);
}

// Time goes on running while the game is closed: 3600 saved 1000 seconds ago leaves 2600, and 5000
// seconds ago leaves 0. A save time that cannot be read takes nothing off.
int SecondsLeft(int saved, const std::string& savedAt) {
    return std::max(SaturatingSum(saved, -SecondsSince(savedAt)), 0);
}

// Forces exactly `kEventStages` marks of '0' or '1', whatever was stored. "1x" becomes "10" and
// thirteen more zeros, because the characters that `resize` appends are not '1' either.
std::string MendedClaims(std::string claims) {
    claims.resize(kEventStages);
    std::ranges::replace_if(claims, [](char mark) { return mark != '1'; }, '0');
    return claims;
}

} // namespace

void EventManager::OnCreate() {
    Singleton::OnCreate();
    rewardActions = {
        {RewardType::Money, GiveMoney},
        {RewardType::Health, GiveHealth},
        {RewardType::Magnet, GiveTokens(TokensType::Magnet)},
        {RewardType::Undo, GiveTokens(TokensType::Undo)},
        {RewardType::FreezeTime, GiveTokens(TokensType::FreezeTime)},
        {RewardType::Shuffle, GiveTokens(TokensType::Shuffle)},
        {RewardType::Burrow, GiveTokens(TokensType::Burrow)},
        {RewardType::SuperLightning, GiveTokens(TokensType::SuperLightning)},
        {RewardType::ExtraTime, GiveTokens(TokensType::ExtraTime)},
        {RewardType::Laser, GiveTokens(TokensType::Laser)},
    };
}

bool EventManager::CheckLockLevel() {
    // The lock level itself is open: with `lockLevel` 10, level 9 is locked and level 10 is not.
    const bool locked = Player::ins().Level < lockLevel;
    eventSliderMenu->SetActive(!locked);
    eventLockMenu->SetActive(locked);
    if (!locked)
        LoadTime();
    return locked;
}

void EventManager::LoadTime() {
    // Must be set before the saves below, which return early without it. While the event is locked
    // it stays false, so the default members cannot overwrite the profile.
    loaded_ = true;
    const PlayerEvent& stored = Stored();
    savedSeconds = stored.savedSeconds;
    // Asks what was saved, not what is left. A cycle that ran out during the absence is still
    // loaded, with 0 seconds, and `Countdown` then finishes it without waiting.
    if (CheckSavedSeconds()) {
        totalSeconds = SecondsLeft(savedSeconds, stored.lastSaveTime);
        eventCurrentLevel = std::clamp(stored.eventCurrentLevel, 1, kEventStages);
        eventCurrentCollectedItemCount = stored.eventCurrentCollectedItemCount;
        // Has to be loaded before `SaveEventData`, which writes this member back; otherwise the
        // objects waiting in the profile would be lost.
        eventRecentCollectedItem = std::max(stored.eventRecentCollectedItem, 0);
        claimedData = MendedClaims(stored.claimedData);
        SaveEventData();
    } else {
        ClearProgress();
    }
    StartTime();
}

void EventManager::SaveEventData() {
    if (!loaded_)
        return;
    // The seconds and the save time belong together, since `SecondsLeft` subtracts from one the
    // time passed since the other. Refreshing only one of them would take time off twice or not at
    // all.
    savedSeconds = totalSeconds;
    Stored() = {.eventCurrentLevel = eventCurrentLevel,
                .eventCurrentCollectedItemCount = eventCurrentCollectedItemCount,
                .eventRecentCollectedItem = eventRecentCollectedItem,
                .savedSeconds = savedSeconds,
                .lastSaveTime = Clock::FormatIso(Clock::UtcNow()),
                .claimedData = claimedData};
    PlayerEvent::SaveEvent();
}

void EventManager::TimeReset() {
    totalSeconds = eventTotalSeconds;
    SaveEventData();
}

void EventManager::ClearProgress() {
    // Ends the lifetimes handed out by `Cycle`, so a popup row made in the old cycle no longer
    // marks a claim in the new one.
    cycle_.End();
    eventCurrentLevel = 1;
    eventCurrentCollectedItemCount = eventRecentCollectedItem = 0;
    claimedData.assign(kEventStages, '0');
    // Comes last because it also saves, and the save must hold the cleared values.
    TimeReset();
}

void EventManager::StartTime() {
    InitializeSystem();
    if (eventCurrentLevel < kEventStages)
        isEventActive = true;
    CheckIfEventComplete();
    StartCountdown();
    SaveEventData();
}

void EventManager::StartCountdown() {
    // Two countdowns at once would each take a second off `totalSeconds` every second.
    countdown_.End();
    Tasks::Start(countdown_, Countdown());
}

void EventManager::OnPause(bool paused) {
    if (!loaded_)
        return;
    if (paused)
        return SaveEventData();
    // The countdown stood still meanwhile; what passed is taken off as it is between visits.
    totalSeconds = SecondsLeft(savedSeconds, Stored().lastSaveTime);
    // Also covers a cycle that ran out during the pause: the new countdown finds 0 and finishes
    // it.
    StartCountdown();
}

// Counts on `totalSeconds` itself, so a save at any moment records the time left. 3725 seconds are
// shown as 1 hour, 2 minutes and 5 seconds.
Task<> EventManager::Countdown() {
    for (; totalSeconds > 0; --totalSeconds) {
        hourLeft = totalSeconds / 3600;
        minuteLeft = totalSeconds % 3600 / 60;
        secondsLeft = totalSeconds % 60;
        if (uiEvent)
            uiEvent->TimeLeftUpdate();
        co_await Wait(1);
    }
    OnCountdownFinished();
}

// The popup is told before the restart, so that it has stopped taking time updates when the next
// cycle's countdown begins to send them.
void EventManager::OnCountdownFinished() {
    if (uiEvent)
        uiEvent->TimeLeftToZero();
    RestartSystem();
}

void EventManager::RestartSystem() {
    ClearProgress();
    isMaxLevel = false;
    if (!RoadManager::Instance()->isTransitionMode)
        LockPanelFade(true);
    StartTime();
}

void EventManager::ResetEventForNewCity() {
    if (!loaded_)
        return;
    // Must precede `ClearProgress`, which wipes the stage, the count and the claims that decide
    // what is due. `Resume` uses the result to tell the player.
    rewardsAdded_ = GiveReachedRewards();
    ClearProgress();
    // One that had been finished runs again, so its widget and its objects are due.
    isMaxLevel = false;
    isEventActive = true;
    // No countdown is started here. The one begun by `StartTime` reads `totalSeconds` afresh each
    // second and so carries on from the full time just set.
    InitializeSystem();
}

void EventManager::InitializeSystem() {
    Log::Info("Player level: {}", Player::ins().Level);
    // Each step feeds the next: the level picks the table, the table and the stage give the target
    // row, and that row gives the required count, the object and the reward image.
    eventWhichStageLevel = WhichLevelBetweenLevelList(Player::ins().Level);
    // Stage 1 works towards row 1, the reward of stage 2. Stage 15 has no next row and stays on
    // the last one, row 14.
    eventTargetReward = Table().TargetOf(eventCurrentLevel);
    ChangeEventRequestImage();
    // The player's level may have moved to a table that asks for fewer objects: 9 saved against 5
    // required becomes 5, a full stage.
    eventCurrentCollectedItemCount = std::clamp(eventCurrentCollectedItemCount, 0, requiredObjectCount);
    SetRequestSlider(requiredObjectCount, ShownCount());
    SetRequestObjectImage();
    EventDisplay::ShowReward(nextRewardImages, eventTargetReward.rewardType);
    // A new city is about to start the cycle over: a stage completed now would open over the drive and be reset.
    held_ = RoadManager::Instance()->isTransitionMode;
    if (!held_)
        CountProgress();
}

void EventManager::CountProgress() {
    // This also completes a stage that was full when the game was last closed.
    SetPreviewSlider(ShownCount());
    // If objects are waiting, this starts the slider again with the new count and ends the motion
    // begun above.
    GetRecentCollected();
}

void EventManager::Resume() {
    // The flags are cleared as they are read, so a second call neither counts nor announces again.
    if (std::exchange(held_, false))
        CountProgress();
    if (std::exchange(rewardsAdded_, false))
        UIInfo::Show(*FindFirst<MenuScene>(), Term("EventRewardsAdded"));
}

bool EventManager::GiveReachedRewards() {
    // The objects of the level that reached the city count first, as they would on any other visit, and a stage
    // that they fill, or that was full before its slider had moved on, is reached too.
    const int collected = SaturatingSum(eventCurrentCollectedItemCount, std::max(Stored().eventRecentCollectedItem, 0));
    // With 4 counted, 2 waiting and 5 required at stage 3, the sum of 6 reaches stage 4, so rows 0
    // to 3 are due. A surplus reaches one stage further at most.
    int reached = eventCurrentLevel;
    if (reached < kEventStages && requiredObjectCount > 0 && collected >= requiredObjectCount)
        ++reached;
    bool given = false;
    for (int row = 0; row < reached; ++row)
        if (!GetClaimData(row)) {
            UpdateClaimData(row);
            const EventReward& reward = Table().rewardTable.at(row);
            GiveReward(reward.rewardType, reward.rewardValue);
            given = true;
        }
    return given;
}

void EventManager::SetRequestSlider(int requestMaxValue, int collectedValue) {
    EventDisplay::ShowCount(*requestCountSlider, *requestCountText, float(collectedValue), requestMaxValue);
}

void EventManager::SetRequestObjectImage() {
    // The same sprite is kept in `targetObjectItem`, from which the popup takes its image. An ID
    // outside the table's list throws.
    requestObjectImage->sprite = targetObjectItem = Table().targetObjectsList.at(eventTargetReward.targetObjectID);
}

// Ranges include their start and exclude their end: with ranges 1 to 20 and 20 to 40, level 20
// gets the second table. The first match wins, and a level outside all ranges falls back to table
// 0.
int EventManager::WhichLevelBetweenLevelList(int rewardLevel) const {
    const auto table = std::ranges::find_if(eventChangeLevelList, [&](const EventChangeLevel& each) {
        return each.eventStartLevel <= rewardLevel && rewardLevel < each.eventEndLevel;
    });
    return table == eventChangeLevelList.end() ? 0 : int(table - eventChangeLevelList.begin());
}

void EventManager::GetRecentCollected() {
    eventRecentCollectedItem = Stored().eventRecentCollectedItem;
    if (eventRecentCollectedItem <= 0)
        return;
    // Only what the stage still lacks is added. With 3 of 5 counted and 4 waiting, 2 are added and
    // the other 2 are dropped. The last stage adds 0, but the call still clears what was waiting.
    const int needed = eventCurrentLevel < kEventStages ? requiredObjectCount - eventCurrentCollectedItemCount : 0;
    AddRecentCollectedItem(std::min(eventRecentCollectedItem, needed));
}

void EventManager::AddRecentCollectedItem(int count) {
    eventCurrentCollectedItemCount = SaturatingSum(eventCurrentCollectedItemCount, count);
    // Zeroed before the save, so that one record holds both the raised count and the empty queue
    // and nothing is counted twice.
    eventRecentCollectedItem = 0;
    SetPreviewSlider(ShownCount());
    SaveEventData();
}

void EventManager::AddEventCollect() {
    Stored().eventRecentCollectedItem = SaturatingSum(Stored().eventRecentCollectedItem, 1);
    GetRecentCollected();
}

void EventManager::AnimatePreviewSlider(int targetValue, float animationDuration, float setDelay) {
    // One motion at a time: two that both end full would each complete a stage.
    sliderMotion_.End();
    EventDisplay::CountTo(sliderMotion_, requestCountSlider, requestCountText, targetValue, animationDuration)
        .Delay(setDelay)
        .OnComplete(*this, [this, animationDuration] {
            // Judged by the slider once its motion is over, so the stage changes only after the
            // bar has been seen to fill. The last stage is left out because its bar is always
            // shown full and would complete again after each motion.
            if (EventDisplay::IsFull(*requestCountSlider) && eventCurrentLevel < kEventStages)
                CompleteStage(animationDuration);
        });
}

void EventManager::CompleteStage(float drainSeconds) {
    // Emptied first, so that no save holds the new stage with the old count.
    eventCurrentCollectedItemCount = 0;
    AddEventLevel();
    InitializeSystem();
    // `InitializeSystem` has just given the slider the new stage's range. Setting it to the top of
    // that range lets the bar drain from full to the new count.
    requestCountSlider->SetValue(requestCountSlider->MaxValue());
    EventDisplay::CountTo(sliderMotion_, requestCountSlider, requestCountText, ShownCount(), drainSeconds);
    CheckIfEventComplete();

    // A popup that was opened while the slider filled shows the old stage.
    if (uiEvent)
        uiEvent->OnCloseButtonPressed();
    FindFirst<MenuScene>()->OnEventButtonPressed();
}

void EventManager::AddEventLevel() {
    eventCurrentLevel = std::min(eventCurrentLevel + 1, kEventStages);
    SaveEventData();
}

void EventManager::CheckIfEventComplete() {
    if (eventCurrentLevel < kEventStages)
        return;
    // Set before `IsDone`, which reads it. The panel stays open at the last stage while rewards
    // are left to claim.
    isMaxLevel = true;
    if (IsDone())
        LockPanelFade(false);
}

bool EventManager::HasRewardsToClaim() const {
    // The first unclaimed mark must lie within the reached stages. At stage 3, "110..." gives
    // index 2, so there is a reward; "1110..." gives 3, so there is none yet. With no '0' left,
    // `npos` is larger than any stage.
    return claimedData.find('0') < std::size_t(std::min(eventCurrentLevel, kEventStages));
}

void EventManager::LockPanelFade(bool value) { UIFaderController::Instance()->Fade_LockEventPanel(value); }

// Claims are not checked here, so each call gives the reward again; the callers guard against
// repeats.
void EventManager::GiveReward(RewardType rewardType, int rewardValue) {
    const auto action = rewardActions.find(rewardType);
    if (action == rewardActions.end())
        return Log::Warning("Undefined reward type: {}", int(rewardType));
    action->second(rewardValue);
}

bool EventManager::HasClaim(int index) const {
    const bool inRange = index >= 0 && index < std::ssize(claimedData);
    if (!inRange)
        Log::Error("Geçersiz index.");
    return inRange;
}

void EventManager::UpdateClaimData(int index) {
    if (!HasClaim(index))
        return;
    claimedData[index] = '1';
    // Before loading, `claimedData` holds only the default zeros, and copying them would wipe the
    // claims in the profile.
    if (loaded_)
        Stored().claimedData = claimedData;
    if (IsDone())
        LockPanelFade(false);
}

// An index out of range is logged and reads as not claimed.
bool EventManager::GetClaimData(int index) const { return HasClaim(index) && claimedData[index] == '1'; }

// IDs repeat after ten: rows 0 to 9 get 0 to 9, and row 10 starts again at 0. A table therefore
// needs ten target objects once it has that many rows.
void EventManager::FixRewardTablesTargetObjects() {
    for (EventChangeLevel& table : eventChangeLevelList)
        for (int row = 0; EventReward & reward : table.rewardTable)
            reward.targetObjectID = row++ % kTargetObjects;
}

// Overwrites the type and value of each row in one table and leaves the other fields alone. Money
// comes in multiples of ten.
void EventManager::FixRewardTablesRewards(int whichTable) {
    for (EventReward& reward : eventChangeLevelList.at(whichTable).rewardTable) {
        reward.rewardType = RewardType(Random::Int(0, EventReward::kRewardTypes - 1));
        reward.rewardValue = reward.rewardType == RewardType::Money ? Random::Int(5, 20) * 10 : Random::Int(1, 3);
    }
}
