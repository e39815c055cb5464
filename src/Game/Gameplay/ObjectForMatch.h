#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Render/Model.h"
#include "Engine/Tween/Tween.h"

class SlotManager;
struct TimeDataSO;

/// What a pickable object knows of its place in play: its kind, its slot and the stages of its merge.
struct ItemObjectData {
    std::string CategoryID; ///< The kind.
    std::string ItemID;
    /// The slot that it rests at or is heading for; -1 on the field and -20 on a goal card.
    int PlacedIndex = 0;
    bool OnExplosion = false;          ///< Its merge has begun.
    bool IsMarkedForExplosion = false; ///< It is one of a run of three.
    bool OnMoveAction = false;
    bool OnMarkedFromBooster = false; ///< Claimed by a booster or creature: taps and other picks pass over it.
    bool IsEventObject = false;
};

enum class MovementDirection { Right, Left, OnAir, None };

/// A pickable object. It sits with the mesh and collider on a child of the body, which is what moves.
class ObjectForMatch : public Component {
public:
    static constexpr int kOnField = -1;
    static constexpr int kOnGoalCard = -20;
    static constexpr float kHoverScale = 1.2f;

    /// It entered the bar, or a booster collected it.
    static inline Event<ObjectForMatch&> OnItemCollected;
    static inline Event<ObjectForMatch&> OnItemDestroyed;
    /// It went back from the bar to the field.
    static inline Event<ObjectForMatch&> OnItemThrowedPool;

    ItemObjectData myData;
    Ref<Object> myParent; ///< The body.
    Ref<RigidBody> rigidBody;
    Ref<Outline> outline;
    bool blockInput = false;
    bool isTargetObject = false;
    bool isLastSpawnedMenuObject = false;

    Vec3 scaleValue{1};
    float slotScaleValue = 1;
    Color colorYellow{191, 191, 0, 255};
    float liftHeight = 1.5f;     ///< Field units.
    float liftDuration = 0.5f;   ///< Seconds.
    float shrinkDuration = 0.3f; ///< Seconds.

    Vec3 slotScaleVector() const { return Vec3(slotScaleValue); }
    /// It has landed in the bar, and has not landed on the field since.
    bool GetMySlotStatus() const { return _isPlaced; }
    /// In the bar, on its way there or held by a creature, and in no run of three: it waits for partners of its
    /// kind from the field.
    bool CountsAsInBar() const {
        return !pickedUp_ && !myData.IsMarkedForExplosion && !myData.OnExplosion &&
               (IsInBar() || myData.OnMarkedFromBooster) && !object().IsDestroyPending();
    }
    /// Its index in the bar's list, which it joins at the tap; -1 when it is not there.
    int GetMyCurrentIndex() const;
    bool IsInBar() const { return GetMyCurrentIndex() >= 0; }
    /// Neither in the bar, nor claimed, nor about to vanish.
    bool IsFree() const;

    /// The tap: into the bar, or picked up if it is an event object.
    void OnClick();
    // The hover look.
    void OnSelect();
    void OnDeSelect();
    void OnSelected(bool status);

    /// One out of play stays claimed.
    void MarkObject(bool status) { myData.OnMarkedFromBooster = status || pickedUp_; }
    /// It is on its way out of play, from the field, the bar or a creature's hold: from now on taps, claims,
    /// hand-overs and highlights pass over it. Taking it off the bar's list and moving it away are the caller's.
    void LeavePlay();
    bool IsLeavingPlay() const { return pickedUp_; }
    /// Lifts the claim and taps it for the player; if the bar does not take it, it is let go.
    void HandToBar();
    /// Takes its highlight away and returns it to physics, unless it is in the bar.
    void LetGo();
    void CollectMe() { OnItemCollected.Raise(*this); }
    void KillMe();
    /// Throws it back onto the field. Taking it off the bar's list is left to the caller.
    void DoSpringJob();
    void StopFollowingBar() { followingBar_.End(); }

    void OutLineOnOff(bool value, Color color);
    void CreateNewOutline();
    /// What is not selectable is also drawn over the head-up display and passes through the pile and the walls.
    void SetLayer(bool isSelectable);
    void RigidBodyKinematic(bool value);
    void ShadowOnOff(bool value) { meshRenderer->castsShadow = value; }
    void BlockInput(int count);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    const TimeDataSO& Timing() const;
    void EnterBar();
    void ThrowBack();
    void ReturnToField();
    void EventCollectMovement();

    // ObjectForMatchFlight.cpp
    void FirstNativeMovement();
    void CheckMyPosition();
    void Descend(bool withSlotEffect);
    void Land(bool withSlotEffect);
    void CheckMyDirection();
    void SetMovementOrder();
    void MoveOnSlot(int direction);

    // ObjectForMatchMerge.cpp
    void CheckPossibleExplosion();
    void ControlExplosionGroup();
    void DoExplosionJob(Vec3 explosionPosition, int i);
    void FinishExplosion(bool isMiddle);
    void BreakRun();

    Ref<MeshRenderer> meshRenderer;
    Ref<MeshOutline> newOutline;
    Ref<Overlay> overlay_;
    Ref<SlotManager> m_slotManager;
    MovementDirection _myMovementDirection = MovementDirection::None;
    /// The run that it completed: itself and the two before it, or nothing.
    std::vector<Ref<ObjectForMatch>> _explosionList;
    TaskHandle mergeRetry_;
    Tween _firstMovementTween;
    Tween hoverTween_;
    Span followingBar_;
    float _jumpDelay = 0;
    bool _movingFirstPosition = false;
    bool _isPlaced = false;
    bool heldByFullBar_ = false;
    bool pickedUp_ = false;
};
