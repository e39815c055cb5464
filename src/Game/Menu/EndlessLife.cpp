/*
 * Runs a timed period of endless lives and shows it in the lives bar. The time is kept by a
 * TimeTracker entry under _uid, which TimeRefresh reads once a second. Initialize picks up an
 * entry that is still running, AddEndlessTime replaces it with a longer one, and StopTime removes
 * it and brings the normal bar back.
 */
#include "Game/Menu/EndlessLife.h"

#include "Engine/Scene/World.h"
#include "Game/Profile/PlayerParts.h"
#include "Game/Tessaline/Game/UI/BuyLivesBar.h"
#include "Game/TimeTracker/TimeTracker.h"
#include "Game/Utility/Captions.h"

int EndlessLife::SecondsLeft() const {
    const auto countdown = TimeTracker::Instance()->GetTrackable(_uid);
    // A missing entry and an overdue one both count as 0.
    return countdown ? std::max(countdown->RemainingSeconds, 0) : 0;
}

void EndlessLife::Initialize() {
    if (!TimeTracker::Instance())
        return;
    _isEventActive = SecondsLeft() > 0;
    _isEventActive ? ContinueTime() : StopTime();
}

void EndlessLife::AddEndlessTime(int amountDuration) {
    // Must be read before StartNewTime drops the old entry. With 600 seconds left, adding 1800
    // gives 2400.
    _eventTotalDuration = SaturatingSum(SecondsLeft(), amountDuration);
    StartNewTime();
}

void EndlessLife::StartNewTime() {
    TimeTracker& tracker = *TimeTracker::Instance();
    tracker.StopTracking(_uid);
    tracker.StartTracking(_uid, _eventTotalDuration);
    // It has been paid for, so it does not wait for the next tick, and it must outlast a power cut.
    tracker.GetTrackable(_uid)->SaveToJSON(Files::Durability::Synced);
    _isEventActive = true;
    ContinueTime();
}

void EndlessLife::ContinueTime() {
    ShowInBar(true);
    // Cancels the earlier ticker, or adding time during a running period would leave two.
    CancelCalls();
    CallEvery(1, 1, [this] { TimeRefresh(); });
    // Shows the time at once, as the first tick is a second away.
    TimeRefresh();
}

void EndlessLife::TimeRefresh() {
    _remainingTime = SecondsLeft();
    if (_remainingTime <= 0)
        return StopTime();
    _debugTimeText = CountdownText(_remainingTime);
    if (bar_)
        bar_->endlessTimeText->SetText(_debugTimeText);
    onTimeChanged.Raise();
}

void EndlessLife::StopTime() {
    TimeTracker::Instance()->StopTracking(_uid);
    _isEventActive = false;
    _remainingTime = 0;
    _debugTimeText = "Event Inactive";
    CancelCalls();
    ShowInBar(false);
    onTimeChanged.Raise();
}

void EndlessLife::ShowInBar(bool endless) {
    // Also one that is hidden at the moment.
    for (const Object* root : World::Get().Roots())
        if (!bar_)
            bar_ = root->GetBelow<BuyLivesBar>();
    if (!bar_)
        return;
    const auto fade = [](Ref<Group> group, bool shown) { FadeInOut(group, shown ? 1 : 0.5f, shown ? 1 : 0); };
    fade(bar_->endlessGO, endless);
    fade(bar_->endlessTimeGO, endless);
    fade(bar_->lifeTextGO, !endless);
    fade(bar_->lifeRefillTimeTextGO, !endless);
    if (endless)
        return bar_->MoreButtonEnableDisable(false);
    bar_->endlessTimeText->SetText("");
    bar_->CheckMaxLive();
}

void EndlessLife::FadeInOut(Ref<Group> group, float fadeDuration, float targetAlpha) {
    // An earlier fade may still be running the other way, and both would set the same alpha.
    KillTweens(group.Life());
    FadeTo(group, targetAlpha, fadeDuration).With(Ease::InOutSine);
}
