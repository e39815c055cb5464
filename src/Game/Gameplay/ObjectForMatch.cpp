/*
 * Moves a pickable object between the field and the bar. A tap asks the slot manager for a place,
 * and the object then enters the bar, is thrown back or, as an event object, is lifted away and
 * counted. The manager's list says where it belongs, while myData.PlacedIndex says which slot it
 * has reached or is heading for, and the difference drives its hops. Tweens move the body,
 * myParent, so entering, throwing and lifting first kill those that still run on it.
 */
#include "Game/Gameplay/ObjectForMatch.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/World.h"
#include "Engine/Tween/Motions.h"
#include "Game/Gameplay/Layers.h"
#include "Game/Gameplay/SlotManager.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Core/SoundManager.h"
#include "Game/Utility/Haptics.h"

namespace {

constexpr float kHoverTime = 0.1f;
constexpr Vec3 kThrowTarget{0, 2, 9};

} // namespace

void ObjectForMatch::OnCreate() {
    myParent = object().Parent();
    meshRenderer = object().Get<MeshRenderer>();
    rigidBody = object().GetAbove<RigidBody>();
    outline = object().Get<Outline>();
    overlay_ = object().Get<Overlay>();
    m_slotManager = FindFirst<SlotManager>();
    myData.ItemID = Random::Guid();
}

void ObjectForMatch::OnEnable() { Listen(SlotManager::OnBlockRequest, &ObjectForMatch::BlockInput); }

void ObjectForMatch::OnDisable() {
    KillTweens(object());
    CancelCalls();
    StopRoutines();
}

const TimeDataSO& ObjectForMatch::Timing() const { return m_slotManager->timeData; }

int ObjectForMatch::GetMyCurrentIndex() const {
    if (!m_slotManager)
        return -1;
    const auto& bar = m_slotManager->placedObjects;
    const auto found = std::ranges::find(bar, this, &Ref<ObjectForMatch>::Get);
    return found == bar.end() ? -1 : int(found - bar.begin());
}

// _isPlaced stays true during a throw out of the bar, so such an object is not free until
// ReturnToField clears it, even though it has left the list.
bool ObjectForMatch::IsFree() const {
    return !_isPlaced && !myData.OnMarkedFromBooster && !pickedUp_ && !IsInBar() && !object().IsDestroyPending();
}

void ObjectForMatch::BlockInput(int count) {
    blockInput = count == SlotManager::kCapacity;
    if (blockInput && !_isPlaced) {
        // Read before OnSelected, which freezes the body and clears heldByFullBar_. Including the
        // old flag keeps the hold through a second full report: the body is kinematic by then, but
        // still counts as loose.
        const bool wasLoose = heldByFullBar_ || !rigidBody->isKinematic;
        OnSelected(true);
        heldByFullBar_ = wasLoose;
    } else if (!blockInput && heldByFullBar_) {
        // Releases just what the full bar froze. An object that was already kinematic for another
        // reason, such as being carried, stays so.
        RigidBodyKinematic(false);
    }
}

void ObjectForMatch::OnSelect() {
    if (IsInBar() || pickedUp_)
        return;
    hoverTween_.Kill();
    hoverTween_ = ScaleTo(myParent, kHoverScale, kHoverTime).With(Ease::Linear);
    Haptics::Play(Haptic::LightImpact);
    OutLineOnOff(true, colorYellow);
}

void ObjectForMatch::OnDeSelect() {
    if (IsInBar() || pickedUp_)
        return;
    hoverTween_.Kill();
    hoverTween_ = ScaleTo(myParent, 1.f, kHoverTime).With(Ease::Linear);
    // A target keeps its outline when the hover ends, because that outline marks the goal and not
    // the pointer.
    if (!isTargetObject)
        OutLineOnOff(false, colorYellow);
}

void ObjectForMatch::OnSelected(bool status) {
    SoundManager::instance->PlaySound("Select", false, 1);
    if (!isTargetObject)
        OutLineOnOff(!status, colorYellow);
    RigidBodyKinematic(status);
}

void ObjectForMatch::OnClick() {
    if (blockInput || pickedUp_ || myData.OnMarkedFromBooster || myData.OnExplosion || IsInBar() ||
        object().IsDestroyPending())
        return;
    if (myData.IsEventObject)
        EventCollectMovement();
    else if (m_slotManager->InsertObjectToSlot(*this))
        EnterBar();
    else
        ThrowBack();
}

void ObjectForMatch::HandToBar() {
    if (pickedUp_)
        return;
    // The claim has to go first, as OnClick ignores a claimed object. LetGo then does nothing if
    // the bar took it.
    MarkObject(false);
    OnClick();
    LetGo();
}

void ObjectForMatch::LetGo() {
    if (IsInBar() || pickedUp_)
        return;
    OnDeSelect();
    RigidBodyKinematic(false);
}

void ObjectForMatch::EnterBar() {
    // Ends a hover or an unfinished throw, which would otherwise compete with the flight for the
    // body's scale and position.
    KillTweens(*myParent);
    _isPlaced = false;
    Haptics::Play(Haptic::MediumImpact);
    CollectMe();
    SetLayer(false);
    // OnMoveAction and the OnAir direction both hold back the merge of a run that includes this
    // object until it has landed.
    myData.OnMoveAction = true;
    _myMovementDirection = MovementDirection::OnAir;
    ShadowOnOff(false);
    OnSelected(true);
    m_slotManager->CheckList();
    FirstNativeMovement();
}

void ObjectForMatch::DoSpringJob() {
    // Must come before the throw, so that the partners left in the bar do not wait to merge with
    // an object that is gone.
    BreakRun();
    ThrowBack();
    OnItemThrowedPool.Raise(*this);
}

void ObjectForMatch::ThrowBack() {
    Haptics::Play(Haptic::LightImpact);
    // Without this, a change in the bar's list could still steer the object while it flies back.
    StopFollowingBar();
    KillTweens(*myParent);
    RigidBodyKinematic(false);

    const auto angle = [] { return float(Random::Int(40, 269)); };
    // The jump lasts 2 seconds after a delay of 0.1. An object from the bar keeps its unselectable
    // layer until ReturnToField, so it passes through the pile on the way.
    JumpTo(myParent, kThrowTarget, 5, 1, 2).Delay(0.1f).OnFixedStep().OnComplete(*this, [this] { ReturnToField(); });
    ScaleTo(myParent, 1.f, Timing().poolToTopScaleTime).With(Ease::Linear).OnFixedStep();
    RotateTo(myParent, Euler(Vec3{angle(), angle(), angle()}), 1.9f).With(Ease::Linear).OnFixedStep();
}

void ObjectForMatch::ReturnToField() {
    SetLayer(true);
    _isPlaced = false;
    myData.OnMoveAction = false;
    myData.PlacedIndex = kOnField;
    OnDeSelect();
    ShadowOnOff(true);
    _myMovementDirection = MovementDirection::None;
}

void ObjectForMatch::LeavePlay() {
    // Set before MarkObject and not cleared again in this class, so a later MarkObject(false)
    // cannot lift the claim.
    pickedUp_ = true;
    MarkObject(true);
}

void ObjectForMatch::EventCollectMovement() {
    blockInput = true;
    LeavePlay();
    KillTweens(*myParent);
    // It stays within reach, so that a second tap meets it and is ignored instead of taking what lies beneath.
    RigidBodyKinematic(true);
    Sequence(*myParent)
        .Append(MoveTo(myParent, Axis::Y, myParent->Position().y + liftHeight, liftDuration))
        .Append(ScaleTo(myParent, 0.f, shrinkDuration).With(Ease::InBack))
        .OnComplete(*this, [this] {
            int& collected = Player::ins().Event.eventRecentCollectedItem;
            // Stops at the largest int, since adding one more would overflow. The item counts when
            // the lift and the shrink are over, 0.8 seconds after the tap with the default
            // durations.
            collected += collected < std::numeric_limits<int>::max() ? 1 : 0;
            myParent->SetActive(false);
        });
}

void ObjectForMatch::KillMe() {
    // Does nothing for an object whose merge has begun, so members of a finished run do not unmark
    // each other as they vanish.
    BreakRun();
    StopFollowingBar();
    myParent->Destroy();
    OnItemDestroyed.Raise(*this);
}

void ObjectForMatch::OutLineOnOff(bool value, Color color) {
    if (outline) {
        outline->SetEnabled(value);
        outline->color = color;
    }
    if (newOutline)
        newOutline->SetEnabled(value);
}

void ObjectForMatch::CreateNewOutline() {
    newOutline = object().Add<MeshOutline>();
    newOutline->width = 4;
    isTargetObject = true;
}

void ObjectForMatch::SetLayer(bool isSelectable) {
    object().layer = myParent->layer = isSelectable ? Layer::Field : Layer::Default;
    object().Get<Collider>()->collidesWith = isSelectable ? kAllLayers : MaskOf(Layer::Default);
    overlay_->SetEnabled(!isSelectable);
}

void ObjectForMatch::RigidBodyKinematic(bool value) {
    rigidBody->isKinematic = value;
    // Any explicit change ends the full bar's hold, so a bar with room again does not release a
    // body that something else has frozen since.
    heldByFullBar_ = false;
}
