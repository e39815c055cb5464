/*
 * Shows the event's state, which it reads from `EventManager` each time it is enabled, and builds
 * one row for each reward. The manager keeps a reference to the open popup and drives it from its
 * countdown, with `TimeLeftUpdate` each second and `TimeLeftToZero` at the end. Stages count from
 * 1 and index the height arrays directly, while the reward rows are stored from 0. The `Animate`
 * methods show progress made while the popup is open.
 */
#include "Game/Event/UIEvent.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/World.h"
#include "Engine/Tween/Motions.h"
#include "Game/Event/EventDisplay.h"
#include "Game/Event/EventManager.h"
#include "Game/Event/SmoothScrollClamp.h"
#include "Game/Event/UIRewardLevelStatus.h"
#include "Game/Info/UIInfo.h"
#include "Game/Utility/FirebaseManager.h"
#include "Game/Utility/Utility.h"

namespace {

using RewardStatus = EventReward::RewardStatus;

Caption NameOf(EventReward::RewardType type) {
    // In the order of the enum, which is used as the index. A value outside it is shown as "Gold"
    // instead of reading past the array.
    static constexpr std::array<const char*, EventReward::kRewardTypes> kTerms{
        "Gold", "Life", "Magnet", "Undo", "FreezeTime", "Shuffle", "Burrow", "SuperLightning", "ExtraTime", "Laser"};
    return Term(kTerms[std::size_t(type) < kTerms.size() ? std::size_t(type) : 0]);
}

// Here `row` counts from 1, like the stage. At stage 3, rows 1 and 2 are available, row 3 is
// current and row 4 is locked; a claimed row is finished wherever it stands.
RewardStatus StatusOf(int row, int stage, bool claimed) {
    if (claimed)
        return RewardStatus::Finish;
    if (row == stage)
        return RewardStatus::Current;
    return row < stage ? RewardStatus::Available : RewardStatus::Lock;
}

} // namespace

// Steps of 150: 0 for index 0, 150 for stage 1, 300 for stage 2.
UIEvent::Heights UIEvent::EvenHeights() {
    Heights heights{};
    for (int stage = 0; int& height : heights)
        height = 150 * stage++;
    return heights;
}

void UIEvent::OnCreate() {
    Popup::OnCreate();
    // From here on the manager's countdown reaches this popup.
    EventManager::Instance()->uiEvent = this;
}

void UIEvent::OnEnable() {
    Initialize();
    RequestZoneMove();
    FirebaseManager::Instance()->ScreenNameFirebaseCall("RoadTripEvent");
}

void UIEvent::OnStart() {
    Popup::OnStart();
    TimeLeftUpdate();
}

void UIEvent::OnDestroy() {
    // The reference is empty if `Initialize` never ran.
    if (eventManager)
        eventManager->SaveEventData();
}

void UIEvent::OnCloseButtonPressed() {
    // Another popup may have registered itself since, and its registration must survive the
    // closing of this one.
    if (eventManager->uiEvent.Get() == this)
        eventManager->uiEvent = nullptr;
    Close();
}

void UIEvent::OnInfoButtonPressed() { UIInfo::Show(*menuScene, Term("CollectHiddenObjects")); }

void UIEvent::TimeLeftUpdate() {
    // The time that runs now is the next cycle's, and this track is the old one's.
    if (timeIsUp_)
        return;
    hourText->SetText(fmt::format("{} {} {} {} {} {}", eventManager->hourLeft, Localization::Get("hr"),
                                  eventManager->minuteLeft, Localization::Get("min"), eventManager->secondsLeft,
                                  Localization::Get("sec")));
}

void UIEvent::TimeLeftToZero() {
    // Set first, since the manager restarts right after this call and its new countdown goes on
    // calling `TimeLeftUpdate`.
    timeIsUp_ = true;
    for (const Ref<Text>& text : {hourText, minuteText, secondText})
        text->SetText("0");
    timeSectionGO->Get<Animator>()->Play("ScaleToZero");
    // Leaves the time section a second for its own animation before the request zone fades.
    CallAfter(1, [this] { PlayRequestZoneFade(); });
}

void UIEvent::Initialize() {
    // Both references are set before anything else, because the methods called below read the
    // manager.
    eventManager = EventManager::Instance();
    menuScene = FindFirst<MenuScene>();
    EventManager& event = *eventManager;
    const int stage = event.eventCurrentLevel;
    // At the last stage there is nothing more to collect, so the request is hidden.
    if (event.isMaxLevel)
        eventRequestZoneGO->SetActive(false);
    SetRequestSlider(event.requiredObjectCount, event.eventCurrentCollectedItemCount);
    HeightOnStart(stage, event.eventCurrentCollectedItemCount, event.requiredObjectCount);
    ScrollHeightOnStart(stage);
    SetNextReward(event.Table().TargetOf(stage).rewardType);
    SetEventBannerChange(event.eventWhichStageLevel);
    SetRequestObjectImage();
    SpawnContent(event.Table(), stage);
}

void UIEvent::SpawnContent(EventChangeLevel& eventChangeLevel, int currentEventLevel) {
    for (int index = 0; EventReward & reward : eventChangeLevel.rewardTable) {
        UIRewardLevelStatus& row = *Instantiate(rowTemplate, contentRoot).Get<UIRewardLevelStatus>();
        // The increment falls between the two lines: the first row gets claim index 0, its place
        // in the claim string, and button index 1, its stage.
        row.claimIndex = index++;
        row.rewardButtonIndex = index;
        // Ties the row to the cycle it was built in. Once that has ended, a click no longer marks
        // a claim.
        row.cycle = eventManager->Cycle();
        row.rewardType = reward.rewardType;
        row.rewardValue = reward.rewardValue;
        row.rewardTypeText->SetText(NameOf(reward.rewardType));
        row.levelText->SetText(std::to_string(row.rewardButtonIndex));
        reward.isClaimed = eventManager->GetClaimData(row.claimIndex);
        // Draws the row at once, so the reward's type and value have to be set before it.
        row.SetStatus(StatusOf(row.rewardButtonIndex, currentEventLevel, reward.isClaimed));
        rewardStatusList.emplace_back(row);
    }
}

void UIEvent::SetRequestSlider(int requestMaxValue, int collectedValue) {
    EventDisplay::ShowCount(*requestCountSlider, *requestCountText, float(collectedValue), requestMaxValue);
}

void UIEvent::HeightOnStart(int heightIndex, int collectedCount, int requestCount) {
    // Whole pixels per object: a stage 150 high with 5 objects gives 30, so stage 2 with 3
    // collected stands at 300 + 90 = 390. A request of 0 would otherwise divide by zero.
    const int perItem = requestCount == 0 ? 0 : StageHeight(heightIndex) / requestCount;
    Utility::SetHeight(progressHeightRect, float(levelHeightLimits.at(heightIndex) + collectedCount * perItem));
}

void UIEvent::ScrollHeightOnStart(int heightIndex) {
    smoothScroll->scrollRect->SetOffset(float(scrollHeightLimits.at(heightIndex)));
}

void UIEvent::SetNextRewardsDisableAll() { EventDisplay::SetAllActive(nextRewardImages, false); }

void UIEvent::SetNextReward(EventReward::RewardType rewardType) {
    EventDisplay::ShowReward(nextRewardImages, rewardType);
}

void UIEvent::SetEventBannerChange(int bannerIndex) {
    const EventChangeLevel& table = eventManager->eventChangeLevelList.at(bannerIndex);
    bannerImage->sprite = table.eventBannerSprite;
    bannerText->SetText(Term(table.eventName));
}

void UIEvent::SetRequestObjectImage() { requestObjectImage->sprite = eventManager->targetObjectItem; }

void UIEvent::RequestZoneMove() { LocalMoveTo(eventRequestZoneGO, Axis::Y, 0, 0.75f).With(Ease::OutBounce); }

void UIEvent::PlayRequestZoneFade() { eventRequestZoneGO->Get<Animator>()->Play("RequestZoneFade"); }

void UIEvent::AddRequestToSlider(int newCollectedValue) {
    AnimateSlider(newCollectedValue, 1, 1);
    AnimateHeightProgressBar(eventManager->eventCurrentLevel, newCollectedValue, 1, 1);
}

void UIEvent::AnimateSlider(int targetValue, float animationDuration, float setDelay) {
    EventDisplay::CountTo(*this, requestCountSlider, requestCountText, targetValue, animationDuration)
        .Delay(setDelay)
        .OnComplete(*this, [this, animationDuration] {
            // A stage that is only partly filled stops here; a full one empties the bar, moves the
            // track and shows the particles.
            if (!EventDisplay::IsFull(*requestCountSlider))
                return;
            AnimateSliderToZero(0, animationDuration);
            AnimateScrollBar();
            particle->SetActive(true);
        });
}

void UIEvent::AnimateSliderToZero(int targetValue, float animationDuration) {
    EventDisplay::CountTo(*this, requestCountSlider, requestCountText, targetValue, animationDuration);
}

void UIEvent::AnimateHeightProgressBar(int heightIndex, int currentCount, float animationDuration, float setDelay) {
    const float from = progressHeightRect->Size().y;
    // The lower bound of 1 keeps a slider without a range from causing a division by zero.
    const float perItem = float(StageHeight(heightIndex)) / std::max(requestCountSlider->MaxValue(), 1.f);
    FloatTween(*this, from, from + perItem * float(currentCount), animationDuration, [this](float height) {
        Utility::SetHeight(progressHeightRect, height);
    }).Delay(setDelay);
}

void UIEvent::AnimateScrollBar() {
    // The clamp component would pull against the move if it stayed enabled, and the popup must not
    // be closed halfway. Both come back when the move completes.
    SmoothScrollEnable(false);
    CloseButtonEnable(false);
    LocalMoveTo(smoothScroll->object(), Axis::Y, float(scrollHeightLimits.at(eventManager->eventCurrentLevel)), 2)
        .OnComplete(*this, [this] {
            SmoothScrollEnable(true);
            CloseButtonEnable(true);
        });
}

void UIEvent::LevelChangeToAvailable(int index) {
    UIRewardLevelStatus& row = *rewardStatusList.at(index);
    // Only a current row becomes available. A locked or finished one keeps its status and is
    // merely drawn again.
    row.SetStatus(row.rewardStatus == RewardStatus::Current ? RewardStatus::Available : row.rewardStatus);
}

// `index` is the row's place in the list, one less than the stage it stands for.
void UIEvent::LevelUp(int index) { rewardStatusList.at(index)->SetStatus(RewardStatus::Current); }

void UIEvent::SmoothScrollEnable(bool enabled) { smoothScroll->SetEnabled(enabled); }
