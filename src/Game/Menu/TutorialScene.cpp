/*
 * Runs the guided first level as a chain of three phases, each handing over to the next through a
 * timer or the end of a fade. `OnUpdate` waits until goal and board objects have spawned, then the
 * first phase lines them up on `spawnSlots` and lays the click areas over the first of them. Each
 * tapped area reports to `CheckFirstPhaseClick`, which moves the hand on or ends the phase. The
 * second and third phases need no taps: `PointAt` shows them for a fixed time and `Dismiss` fades
 * them out. Until `StartTutorialGame`, `guiding_` holds the level's clock.
 */
#include "Game/Menu/TutorialScene.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/World.h"
#include "Engine/Tween/Motions.h"
#include "Engine/Ui/Canvas.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/Layers.h"
#include "Game/Gameplay/RunLength.h"
#include "Game/Gameplay/SelectionDetection.h"
#include "Game/Gameplay/TimeManager.h"
#include "Game/Menu/CheckTutorialLevel.h"
#include "Game/Profile/Player.h"
#include "Game/Utility/FirebaseManager.h"

namespace {

// The first run.
constexpr std::size_t kGuidedTaps = kRunLength;
constexpr float kFadeTime = 1;
// Seconds for which the second and third phases stay up before they dismiss themselves.
constexpr float kLookTime = 5;
constexpr float kHandOffset = 125;

// Replaces the whole mask, so taps reach one layer at a time: first the tutorial's, later the
// field's.
void LetTapsReach(int layer) { FindFirst<SelectionDetection>()->clickMask = MaskOf(layer); }

} // namespace

void TutorialClickArea::ClickObject() {
    // The area stays active for another 0.2 seconds after a tap, so the flag keeps a second tap
    // from being handled. It must also be set before `CheckFirstPhaseClick` below, which looks for
    // areas that are not yet clicked.
    if (std::exchange(isClicked, true))
        return;
    if (clickGameObject) {
        clickGameObject->OnClick();
        clickGameObject->blockInput = true;
        clickGameObject->OutLineOnOff(true, colorYellow);
    }
    CallAfter(0.2f, [this] { InvokeOutlineOff(); });
    FindFirst<TutorialScene>()->CheckFirstPhaseClick();
}

void TutorialClickArea::InvokeOutlineOff() {
    if (clickGameObject)
        clickGameObject->OutLineOnOff(false, colorYellow);
    object().SetActive(false);
}

void TutorialScene::OnStart() {
    gameManager = FindFirst<GameManager>();
    // Cleared at once: the tutorial never comes back, even when it is left unfinished.
    if (std::exchange(Player::ins().FirstRun, false)) {
        Player::Save(true, false);
        TimeManager::Instance()->HoldWhile(guiding_);
    } else
        LoadScene("MenuScene");
    FirebaseManager::Instance()->ScreenNameFirebaseCall("TutorialScene");
}

void TutorialScene::OnUpdate() {
    const std::size_t goalObjects = gameManager->questSpawnedObjects.size();
    // The lists are looked at only when the number of goal objects has changed since the last
    // frame, for instance from 0 to 3. Once the phase has started, the first test ends every later
    // update.
    if (phase1Started || std::exchange(previousQuestCount, goalObjects) == goalObjects)
        return;
    phase1Started = goalObjects > 0 && !gameManager->normalSpawnedObjects.empty();
    if (phase1Started)
        StartFirstPhase();
}

void TutorialScene::StartFirstPhase() {
    const std::size_t goalObjects = gameManager->questSpawnedObjects.size();
    const std::size_t boardObjects = gameManager->normalSpawnedObjects.size();
    if (goalObjects == 0 || boardObjects == 0) {
        Log::Error("Cannot start StartFirstPhase questSpawnedObjects : {}spawnSlots.Length : {}", goalObjects,
                   spawnSlots.size());
        return CheckTutorialLevel::Instance()->LoadLevelTutorial();
    }
    CallAfter(0.01f, [this] { InvokeFirstPhaseOpenMenu(); });
    Log::Info("StartFirstPhase");
    if (spawnSlots.size() >= kGuidedTaps) {
        // The hole in the shade is centred on the second slot, the middle one of three guided
        // taps.
        UpdateUIPosition(*spawnSlots[1], *phase1_maskingShapeGO);
        for (std::size_t i = 0; i < kGuidedTaps; ++i)
            UpdateUIPosition(*spawnSlots[i], clickAreas.at(i)->object());
    }
    // Board objects fill the slots from 0 and goal objects from `kGuidedTaps`, so the higher of
    // the two ends must fit. With 3 guided taps, 4 goals and 3 board objects, that takes 7 slots.
    if (std::max(kGuidedTaps + goalObjects, boardObjects) > spawnSlots.size())
        return Log::Error("There are more spawned objects than spawn slots!");
    LineObjectsUp();
}

void TutorialScene::LineObjectsUp() {
    const auto place = [](ObjectForMatch& item, const Object& slot) {
        // Moves the parent rather than the item itself. The body is made kinematic so that physics
        // does not carry the item away from the slot, over which the click area has been laid.
        item.myParent->SetPosition(slot.Position()).SetRotation(slot.Rotation());
        item.RigidBodyKinematic(true);
    };
    for (std::size_t i = 0; const auto& item : gameManager->normalSpawnedObjects) {
        // Area, slot and item share one index here, so a tap on area 1 is passed on to the item
        // lying on slot 1.
        if (i < kGuidedTaps) {
            clickAreas.at(i)->clickGameObject = item;
            item->outline->SetEnabled(true);
        }
        place(*item, *spawnSlots[i++]);
    }
    for (std::size_t i = kGuidedTaps; const auto& item : gameManager->questSpawnedObjects)
        place(*item, *spawnSlots[i++]);
}

void TutorialScene::Show(const PhaseParts& phase) {
    for (const auto& part : {phase.tutorialObject, phase.messagePopup, phase.maskingShapeGO, phase.handPhaseGO})
        part->SetActive(true);
    FadeTo(phase.handPhaseGO->Get<Group>(), 1, kFadeTime);
}

void TutorialScene::InvokeFirstPhaseOpenMenu() {
    // `StartFirstPhase` has placed the masking shape before this delayed call runs, so its
    // position can be copied.
    phase1_maskingShapeGOBack->SetLocalPosition(phase1_maskingShapeGO->LocalPosition());
    phase1_handPhaseGO->SetAnchoredPosition(clickAreas.front()->object().AnchoredPosition() + Vec2(kHandOffset, 0));
    QuestContainerOutline(false);
    phase1_bg->SetActive(true);
    Show(Phase1());
    LetTapsReach(Layer::Tutorial);
}

void TutorialScene::CheckFirstPhaseClick() {
    // The search goes in list order, not in the order of the taps. If area 1 is tapped first, the
    // hand stays at area 0; once that is tapped too, it moves to area 2.
    const auto next = std::ranges::find_if(clickAreas, [](const auto& area) { return !area->isClicked; });
    if (next == clickAreas.end())
        CallAfter(1, [this] { EndFirstPhase(); });
    else
        LocalMoveTo(phase1_handPhaseGO, Axis::X, (*next)->object().LocalPosition().x + kHandOffset, 0.5f)
            .With(Ease::InOutSine);
}

void TutorialScene::EndFirstPhase() {
    QuestContainerOutline(true);
    for (const auto& part : {phase1_messagePopup, phase1_maskingShapeGO, phase1_maskingShapeGOBack, phase1_handPhaseGO})
        part->SetActive(false);
    FadeTo(phase1_handPhaseGO->Get<Group>(), 0, kFadeTime);
    // `phase1_tutorialObject` is left active until the shade has faded; `StartSecondPhase` then
    // switches it off.
    FadeTo(phase1_alpha, 0, kFadeTime).OnComplete(*this, [this] { StartSecondPhase(); });
}

void TutorialScene::PointAt(const PhaseParts& phase, Vec3 point, float handRise, float handSweep, const Action& end) {
    Object& hand = *phase.handPhaseGO;
    // The mask must move first, because the hand takes its height from it: a mask at 300 with a
    // rise of 120 puts the hand at 420. The hand keeps its own horizontal position and sweeps from
    // there.
    phase.maskingShapeGO->SetPosition(point);
    hand.SetAnchoredPosition({hand.AnchoredPosition().x, phase.maskingShapeGO->AnchoredPosition().y + handRise});
    Show(phase);
    hand.GetBelow<Skeleton>()->frozen = true;
    LocalMoveTo(hand, Axis::X, hand.LocalPosition().x + handSweep, 1).With(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
    CallAfter(kLookTime, end);
}

void TutorialScene::Dismiss(const PhaseParts& phase, const Action& next) {
    phase.handPhaseGO->SetActive(false);
    phase.messagePopup->Get<Animator>()->Play("Close");
    phase.maskingShapeGO->Get<Animator>()->Play("Close");
    // The next phase waits for the shade's fade, not for the two "Close" animations.
    FadeTo(phase.alpha, 0, kFadeTime).OnComplete(*this, next);
}

void TutorialScene::StartSecondPhase() {
    QuestContainerOutline(true);
    phase1_tutorialObject->SetActive(false);
    phase1_bg->SetActive(false);
    const auto cards = questPanel->Children();
    // Points halfway between the first two goal cards, so cards at 100 and 300 give 200. With
    // fewer than two, the panel's own position serves.
    const Vec3 middle = cards.size() < 2 ? questPanel->Position() : (cards[0]->Position() + cards[1]->Position()) / 2.f;
    PointAt(Phase2(), middle, 120, 100, BIND(*this, EndSecondPhase));
}

void TutorialScene::EndSecondPhase() {
    QuestContainerOutline(false);
    Dismiss(Phase2(), BIND(*this, StartThirdPhase));
}

void TutorialScene::StartThirdPhase() {
    QuestContainerOutline(false);
    phase2_tutorialObject->SetActive(false);
    PointAt(Phase3(), timeCounter->Position(), -120, -100, BIND(*this, EndThirdPhase));
}

void TutorialScene::EndThirdPhase() {
    QuestContainerOutline(true);
    Dismiss(Phase3(), BIND(*this, StartTutorialGame));
}

void TutorialScene::StartTutorialGame() {
    phase3_tutorialObject->SetActive(false);
    LetTapsReach(Layer::Field);
    guiding_.End();
}

void TutorialScene::QuestContainerOutline(bool value) { gameManager->QuestContainerOutline(value); }

void TutorialScene::UpdateUIPosition(const Object& worldObject, Object& uiElement) const {
    // Goes from world to screen to canvas coordinates. It is worked out once per call, so the
    // element does not follow if the object or the camera moves later.
    uiElement.SetAnchoredPosition(canvas->FromScreen(Camera::Main()->WorldToScreen(worldObject.Position())));
}

void TutorialScene::LoadScene(const std::string& sceneName) const {
    TransitionManager::Instance()->TransitionTo(sceneName, transition, 0);
}
