#pragma once

#include "Engine/Core/Lifetime.h"
#include "Game/Event/EventTables.h"
#include "Game/Gameplay/Utils/Singleton.h"

#include <map>

class Image;
class Slider;
class Text;
class UIEvent;

/// The road-trip event: timed cycles of stages, each filled with objects that are picked up in levels.
/// It lives with the menu; between visits its state is in the profile.
class EventManager : public Singleton<EventManager> {
public:
    using RewardType = EventReward::RewardType;

    int lockLevel = 10;            ///< The first level of the event.
    int eventTotalSeconds = 28800; ///< Seconds that one event runs.
    std::vector<EventChangeLevel> eventChangeLevelList;

    Ref<Object> eventLockMenu;
    Ref<Object> eventSliderMenu;
    Ref<Slider> requestCountSlider;
    Ref<Text> requestCountText;
    Ref<Image> requestObjectImage;
    std::vector<Ref<Object>> nextRewardImages; ///< By reward type.
    Ref<UIEvent> uiEvent;                      ///< The open popup.

    bool isLocked = true;       ///< Until `Initialize` finds otherwise.
    bool isEventActive = false; ///< Levels are to hold the target object.
    bool isMaxLevel = false;
    int eventWhichStageLevel = 0; ///< The index of the table in use.
    int eventCurrentLevel = 1;    ///< The stage.
    int requiredObjectCount = 0;
    int eventCurrentCollectedItemCount = 0;
    int eventRecentCollectedItem = 0; ///< Picked up, but not yet counted towards the stage.
    Sprite targetObjectItem;          ///< Null while locked.
    EventReward eventTargetReward;
    std::string claimedData = std::string(kEventStages, '0');

    int savedSeconds = 0;
    int totalSeconds = 0;
    int hourLeft = 0;
    int minuteLeft = 0;
    int secondsLeft = 0;

    void Initialize() { isLocked = CheckLockLevel(); }
    bool CheckLockLevel();
    void InitializeSystem();
    /// Counts what waited while the road was at a new city's level.
    void Resume();
    /// Gives the rewards reached but not taken, then starts over.
    void ResetEventForNewCity();
    /// Does nothing until the state has been loaded.
    void SaveEventData();

    // The cycle.
    void LoadTime();
    void StartTime();
    void RestartSystem();
    void TimeReset();
    bool CheckSavedSeconds() const { return savedSeconds > 0; }
    /// Ends when the progress is next cleared.
    Lifetime Cycle() const { return cycle_; }

    // The stage.
    EventChangeLevel& Table() { return eventChangeLevelList.at(eventWhichStageLevel); }
    int WhichLevelBetweenLevelList(int rewardLevel) const;
    void GetRecentCollected();
    void AddRecentCollectedItem(int count);
    void AddEventCollect();
    void AddEventLevel();
    void CheckIfEventComplete();
    /// The last stage is reached and every reward taken: the panel has nothing more to offer.
    bool IsDone() const { return isMaxLevel && !HasRewardsToClaim(); }
    bool HasRewardsToClaim() const;
    void ChangeEventRequestImage() { requiredObjectCount = eventTargetReward.requiredCollectedItem; }
    void SetPreviewSlider(int value) { AnimatePreviewSlider(value, 0.5f, 0.5f); }
    void LockPanelFade(bool value);

    // The rewards.
    void GiveReward(RewardType rewardType, int rewardValue);
    /// The mark goes out with the profile's next save, so mark first and then give.
    void UpdateClaimData(int index);
    bool GetClaimData(int index) const;

    // Tools for filling tables.
    void FixRewardTablesTargetObjects();
    void FixRewardTablesRewards(int whichTable);

private:
    void OnCreate() override;
    void OnQuit() override { SaveEventData(); }
    void OnPause(bool paused) override;

    Task<> Countdown();
    void OnCountdownFinished();
    void ClearProgress();
    void SetRequestSlider(int requestMaxValue, int collectedValue);
    void SetRequestObjectImage();
    void AnimatePreviewSlider(int targetValue, float animationDuration, float setDelay);
    void CompleteStage(float drainSeconds);
    void CountProgress();
    /// The last stage counts nothing more, and stays full.
    int ShownCount() const {
        return eventCurrentLevel < kEventStages ? eventCurrentCollectedItemCount : requiredObjectCount;
    }
    void StartCountdown();
    bool HasClaim(int index) const;
    /// Whether there were any.
    bool GiveReachedRewards();

    std::map<RewardType, std::function<void(int)>> rewardActions;
    bool loaded_ = false;
    bool held_ = false;         ///< Progress is to be counted once the road has settled.
    bool rewardsAdded_ = false; ///< The player is to be told once the road has settled.
    Span cycle_;
    Span countdown_;
    Span sliderMotion_;
};
