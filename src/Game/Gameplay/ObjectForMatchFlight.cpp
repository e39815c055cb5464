// An object's way into the bar, and its hops from slot to slot.
#include "Engine/Tween/Motions.h"
#include "Game/Gameplay/ObjectForMatch.h"
#include "Game/Gameplay/SlotManager.h"

namespace {

constexpr float kFlightHeight = 3.5f;
constexpr float kFlightGrowth = 1.2f;
constexpr float kBounceDepth = 0.08f;
constexpr float kBounceTime = 0.1f;

} // namespace

void ObjectForMatch::FirstNativeMovement() {
    // Set first, because the flight path below and the first descent both aim at this slot.
    myData.PlacedIndex = GetMyCurrentIndex();
    // At once, so that no check of a full bar can come before the run is marked.
    CheckPossibleExplosion();

    const TimeDataSO& timing = Timing();
    const Object& place = m_slotManager->GetPlacementPosition(myData.PlacedIndex);
    // Halfway between body and slot, then raised. With the body at height 0 and the slot at 1, the
    // top is at 0.5 + 3.5 = 4.
    const Vec3 top = (myParent->Position() + place.Position()) / 2.f + kUp * kFlightHeight;
    ScaleTo(myParent, myParent->LocalScale() * kFlightGrowth, timing.poolToTopScaleTime).With(Ease::Linear);
    RotateTo(myParent, place.Rotation(), timing.poolToTopRotateTime).With(Ease::Linear);
    MoveTo(myParent, top, timing.poolToTopMovementTime).With(Ease::Linear).OnComplete(*this, [this] {
        // Following starts only at the top, so list changes do not disturb the rise. The flag is
        // set before CheckList, so that the notice of a change starts the first descent.
        m_slotManager->OnListChanged.Subscribe(followingBar_, [this] { CheckMyPosition(); });
        _movingFirstPosition = true;
        m_slotManager->CheckList();
    });
}

void ObjectForMatch::CheckMyPosition() {
    if (!IsInBar())
        return;
    // Three stages are told apart here: a landed object hops, one at the top starts down once, and
    // one already descending is redirected if its index has changed.
    if (_isPlaced) {
        CheckMyDirection();
        // One in mid-hop looks again when it comes down.
        if (!myData.OnMoveAction)
            SetMovementOrder();
    } else if (std::exchange(_movingFirstPosition, false)) {
        ScaleTo(myParent, slotScaleVector(), Timing().topToSlotScaleTime);
        // Heads for the slot noted at the tap. If the index went from 2 to 3 during the rise, it
        // lands at 2 and then hops to 3.
        Descend(true);
    } else if (const int index = GetMyCurrentIndex(); index != myData.PlacedIndex) {
        myData.PlacedIndex = index;
        Descend(false);
    }
}

void ObjectForMatch::Descend(bool withSlotEffect) {
    const Vec3 destination = m_slotManager->GetPlacementPosition(myData.PlacedIndex).Position();
    // The old descent must end here, or its completion would land the object at the slot it no
    // longer heads for.
    _firstMovementTween.Kill();
    _firstMovementTween = MoveTo(myParent, destination, Timing().topToSlotMovementTime)
                              .With(Ease::Linear)
                              .OnComplete(*this, [this, withSlotEffect] { Land(withSlotEffect); });
}

void ObjectForMatch::Land(bool withSlotEffect) {
    // Cleared before the checks below, because a merge waits for members that still have a
    // direction.
    _myMovementDirection = MovementDirection::None;
    _isPlaced = true;
    myData.OnMoveAction = false;
    if (withSlotEffect)
        m_slotManager->GetPlacementSlot(myData.PlacedIndex).SlotEffect();
    // Down and back up takes 2 x 0.1 seconds, and only then does the object that completed a run
    // try to merge it.
    MoveTo(myParent, Axis::Y, myParent->Position().y - kBounceDepth, kBounceTime)
        .With(Ease::Linear)
        .Loops(2, Loop::Yoyo)
        .OnComplete(*this, [this] { ControlExplosionGroup(); });
    // The bar may have changed while it was rising.
    CheckMyPosition();
}

void ObjectForMatch::CheckMyDirection() {
    const int current = GetMyCurrentIndex();
    // Arrived, or no longer in the list: either way there is nowhere to hop.
    if (current == myData.PlacedIndex || current < 0) {
        _jumpDelay = 0;
        _myMovementDirection = MovementDirection::None;
        return;
    }
    // Resting objects set off one after another, from the left.
    _jumpDelay = Timing().slotMovementDelay * (myData.OnMoveAction ? 1 : float(myData.PlacedIndex));
    _myMovementDirection = current < myData.PlacedIndex ? MovementDirection::Left : MovementDirection::Right;
}

void ObjectForMatch::SetMovementOrder() {
    if (myData.OnExplosion)
        return;
    // CheckMyDirection has to run first, since it replaces OnAir with a side or None.
    if (_myMovementDirection == MovementDirection::OnAir)
        throw std::logic_error("An object in the air cannot hop");
    // With no direction left this becomes false, which ends the chain of hops and lets a waiting
    // merge go ahead.
    myData.OnMoveAction = _myMovementDirection != MovementDirection::None;
    if (myData.OnMoveAction)
        MoveOnSlot(_myMovementDirection == MovementDirection::Right ? 1 : -1);
}

void ObjectForMatch::MoveOnSlot(int direction) {
    // Goes one slot at a time and looks again after each landing, so the goal may change in
    // mid-hop. From slot 5 with index 3 it hops to 4, notes that, hops to 3 and stops.
    const int next = myData.PlacedIndex + direction;
    JumpTo(myParent, m_slotManager->GetPlacementPosition(next).Position(), Timing().slotJumpHeight, 1,
           Timing().slotMovementTime)
        .Delay(_jumpDelay)
        .OnComplete(*this, [this, next] {
            m_slotManager->GetPlacementSlot(next).SlotEffect();
            myData.PlacedIndex = next;
            CheckMyDirection();
            SetMovementOrder();
        });
}
