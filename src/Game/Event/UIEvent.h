/*
 * Declares the event popup: references to its widgets, the height tables that place the progress
 * bar and the track by stage, and the calls through which the event manager and the buttons drive
 * it. The references to the manager and the menu scene are filled by `Initialize`, so methods that
 * use them need it to have run.
 */
#pragma once

#include "Game/Event/EventTables.h"
#include "Game/Tessaline/Core/AnimatedButton.h"
#include "Game/Tessaline/Game/Scenes/MenuScene.h"

#include <array>

class EventManager;
class Slider;
class SmoothScrollClamp;
class Text;
class UIRewardLevelStatus;

/// The road-trip event's screen: its time, the stage's progress and the track of rewards.
class UIEvent : public Popup {
public:
    using Heights = std::array<int, 20>; ///< By stage.

    Ref<Image> bannerImage;
    Ref<Text> bannerText;
    Ref<AnimatedButton> closeButton;

    Ref<Object> timeSectionGO;
    Ref<Text> hourText; ///< Holds the whole of the running time.
    // This and `secondText` are written only when the time is up, and then with "0".
    Ref<Text> minuteText;
    Ref<Text> secondText;

    Ref<Object> eventRequestZoneGO;
    Ref<Image> requestObjectImage;
    Ref<Text> requestCountText;
    Ref<Slider> requestCountSlider;
    std::vector<Ref<Object>> nextRewardImages; ///< By reward type.
    Ref<Object> particle;

    Template rowTemplate;
    Ref<Object> contentRoot;
    // Filled by `SpawnContent` in table order, so stage k is at index k - 1.
    std::vector<Ref<UIRewardLevelStatus>> rewardStatusList;
    Ref<SmoothScrollClamp> smoothScroll; ///< On the track.
    Ref<Object> progressHeightRect;
    // Replacement values must include an entry after the last stage, because a stage's height is
    // the distance to the next entry.
    Heights levelHeightLimits = EvenHeights();  ///< Of the progress bar, as a stage begins.
    Heights scrollHeightLimits = EvenHeights(); ///< Of the track.

    void OnCloseButtonPressed();
    void OnInfoButtonPressed();
    void TimeLeftUpdate();
    void TimeLeftToZero();

    void Initialize();
    void SpawnContent(EventChangeLevel& eventChangeLevel, int currentEventLevel);
    void SetRequestSlider(int requestMaxValue, int collectedValue);
    void HeightOnStart(int heightIndex, int collectedCount, int requestCount);
    void ScrollHeightOnStart(int heightIndex);
    void SetNextRewardsDisableAll();
    void SetNextReward(EventReward::RewardType rewardType);
    void SetEventBannerChange(int bannerIndex);
    void SetRequestObjectImage();
    void RequestZoneMove();
    void PlayRequestZoneFade();

    // For showing progress that is made while it is open.
    void AddRequestToSlider(int newCollectedValue);
    void AnimateSlider(int targetValue, float animationDuration, float setDelay);
    void AnimateSliderToZero(int targetValue, float animationDuration);
    // `heightIndex` is a stage, and `currentCount` is multiplied by the height of one object and
    // added to the bar's present height.
    void AnimateHeightProgressBar(int heightIndex, int currentCount, float animationDuration, float setDelay);
    void AnimateScrollBar();
    void LevelChangeToAvailable(int index);
    void LevelUp(int index);
    void SmoothScrollEnable(bool enabled);
    void CloseButtonEnable(bool enabled) { closeButton->interactable = enabled; }

private:
    // Static because the default values of the two height members call it while the object is
    // still being built.
    static Heights EvenHeights();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;
    // With 20 entries, the highest stage that can be measured is 18; `at` throws beyond that.
    int StageHeight(int stage) const { return levelHeightLimits.at(stage + 1) - levelHeightLimits.at(stage); }

    Ref<MenuScene> menuScene;
    // Checked in `OnDestroy`, which can come before `Initialize` has set it.
    Ref<EventManager> eventManager;
    // Not cleared again, so this popup shows no running time once its cycle has ended.
    bool timeIsUp_ = false;
};
