/*
 * Derives the offer's phase from a tracked countdown that covers the whole cycle. `TimeRefresh`
 * runs twice a second, turns the seconds left into seconds elapsed, and lets `CheckEventPhase`
 * switch the sale on or off before the text is written. A countdown that is missing or used up
 * starts a new cycle.
 */
#include "Game/Menu/UI/Offers/UIOfferMenuItem.h"

#include "Game/Menu/Road/RoadManager.h"
#include "Game/Menu/UI/UIFaderController.h"
#include "Game/TimeTracker/TimeTracker.h"
#include "Game/Utility/Captions.h"

UIFader& UINewyorkMenuItem::ButtonFader() const { return *UIFaderController::Instance()->gorilla; }

UIFader& UIThorMenuItem::ButtonFader() const { return *UIFaderController::Instance()->thor; }

void UIOfferMenuItem::Initialize() {
    InitializeEvent();
    if (Figure())
        PlayFirstAnimation();
}

void UIOfferMenuItem::InitializeEvent() {
    if (!TimeTracker::Instance())
        return;
    TimeRefresh();
    // Stopping the earlier refresh keeps a repeated call from leaving two running.
    refresh_.Stop();
    refresh_ = CallEvery(0.5f, 0.5f, [this] { TimeRefresh(); });
}

void UIOfferMenuItem::StartNewEvent() {
    TimeTracker::Instance()->StopTracking(_uid);
    TimeTracker::Instance()->StartTracking(_uid, _eventTotalDuration);
    ResetTimers();
    CheckEventPhase();
}

void UIOfferMenuItem::TimeRefresh() {
    const auto countdown = TimeTracker::Instance()->GetTrackable(_uid);
    if (countdown && countdown->RemainingSeconds > 0) {
        // With a cycle of 108000 seconds and 30000 left, 78000 have elapsed, so the sale of 86400
        // has 8400 to go. At 21600 left, it is over.
        _elapsedTime = std::max(_eventTotalDuration - countdown->RemainingSeconds, 0);
        CheckEventPhase();
    } else {
        StartNewEvent();
    }
    if (_isEventActive)
        _activeTimeText = CountdownText(_activePhaseDuration - _elapsedTime);
    timeText->SetText(_isEventActive ? _activeTimeText : kNoTimeLeft);
    onTimeShown.Raise();
}

void UIOfferMenuItem::CheckEventPhase() {
    // Acts only on a change of phase, so the fade and `onSaleEnded` are not repeated at each
    // refresh.
    if (const bool onSale = _elapsedTime < _activePhaseDuration; onSale != _isEventActive)
        onSale ? ActivateEvent() : DeactivateEvent();
}

void UIOfferMenuItem::ActivateEvent() {
    _isEventActive = true;
    if (!RoadManager::Instance()->isTransitionMode)
        FadeIn();
}

void UIOfferMenuItem::DeactivateEvent() {
    _isEventActive = false;
    // Must precede the event, whose listeners may read `activeTimeText`.
    _activeTimeText = kNoTimeLeft;
    ButtonFader().object().SetActive(false);
    onSaleEnded.Raise();
}

void UIOfferMenuItem::FadeIn() {
    if (_isEventActive)
        ButtonFader().FadeIn();
}

void UIOfferMenuItem::FadeOut() {
    if (_isEventActive)
        ButtonFader().FadeOut();
}

void UIOfferMenuItem::PlayFirstAnimation() {
    // The two animations alternate, with a rest of `loopInterval` seconds after each.
    const auto rest = [this] { CallAfter(loopInterval, [this] { PlayLoopAnimation(); }); };
    Figure()->SetAnimation(firstAnimation, false, {"Rest", *this, rest});
}

void UIOfferMenuItem::PlayLoopAnimation() {
    const auto rest = [this] {
        Figure()->ClearTrack();
        CallAfter(loopInterval, [this] { PlayFirstAnimation(); });
    };
    Figure()->SetAnimation(loopAnimation, false, {"Rest", *this, rest});
}
