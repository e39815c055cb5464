#pragma once

#include "Engine/Animation/Animator.h"
#include "Game/Gameplay/Powerup/InGameBoosters/InGameBoosters.h"

class GameManager;
class ObjectForMatch;

/// The Burrow powerup: its button, and the digger that fetches a goal object from under the pile.
class BurrowPowerup : public InGameBoosters {};

/// On the digger's root.
class BurrowHelper : public Component {
public:
    Ref<Object> objectPosition; ///< What it carries hangs here.
};

/// Announces the digger's states as its animator enters them.
class BurrowAnimationListener : public StateBehaviour {
public:
    static inline Event<> OnBurrowMove;
    static inline Event<> OnBurrowGrab;
    static inline Event<> OnBurrowThrow;
    static inline Event<> OnBurrowDive;

    void OnStateEnter(const std::string& state) override;
};

/// Wakes the objects that come within its trigger volume.
class WakeUp : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// Sends the digger for one goal object, which it throws into the bar. The digger's animator drives the steps.
class BurrowEffect : public Component {
public:
    // The digger's states, and the triggers that lead to them.
    static constexpr const char* Move = "Move";
    static constexpr const char* Grab = "Grab";
    static constexpr const char* Throw = "Throw";
    static constexpr const char* Dive = "Dive";

    Ref<SlotManager> slotManager;
    Ref<GameManager> _gameManager;
    Template burrowPrefab;
    float moveSpeed = 5; ///< Divides the remaining distance to give the speed.
    float stopDistance = 2;

    void InstantiateBurrow(Powerup& burrow, Powerup::OnUsed onUsed);

private:
    void OnEnable() override;
    void MoveDestination();
    Task<> Walk(Vec3 destination);
    void GrabObject();
    void FaceBar();
    Task<> ThrowObject();
    Task<> BurrowDive();

    Ref<Object> burrowObject;
    Ref<Animator> animator;
    Ref<Object> burrowGrabTransform;
    Ref<ObjectForMatch> selectedGrabObject;
    Powerup::OnUsed localControl;
};
