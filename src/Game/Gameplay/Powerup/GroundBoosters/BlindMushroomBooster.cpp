/*
 * Once tapped, the mushroom claims goal objects, walks to them in turn and finally goes
 * underground. The task handles the walking and waiting, while the throw itself comes from an
 * animation event through ThrowObject. Both share destinations and index, so the index moves on
 * only after the stay at the first object.
 */
#include "Game/Gameplay/Powerup/GroundBoosters/BlindMushroomBooster.h"

#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/Powerup/Strengths.h"

BlindMushroomBooster::BlindMushroomBooster()
    : GroundBoosters({.flag = "Idle", .startsOn = false, .startDelay = 2, .onSeconds = 2, .offSeconds = 4}),
      GoalWalker("Walk", "Throw") {}

void BlindMushroomBooster::UseGroundBooster() {
    if (!AcceptTap())
        return;
    object().Root().Get<RigidBody>()->isKinematic = true;
    _animator->SetFlag("Idle", false);
    OnGroundBoosterClicked.Raise(*this);
    StartTask(DoMoveDestinations());
}

Task<> BlindMushroomBooster::DoMoveDestinations() {
    destinations = GameManager::Instance()->ClaimObjects(SearchListType::Quest, Strength::kHelperObjects);
    if (!destinations.empty()) {
        co_await MoveTowardsTarget(object().Parent());
        co_await Wait(kStay, Time());
        ++index;
        if (!blockInput)
            co_await MoveTowardsTarget(object().Parent());
        else if (Destination())
            Destination()->LetGo();
    }
    co_await Die();
}

void BlindMushroomBooster::ThrowObject() {
    // Forgotten once thrown: a later claim on it is someone else's, and not for `Die` to lift.
    if (Destination())
        std::exchange(destinations[index], {})->HandToBar();
}

void BlindMushroomBooster::SetMoveOrder(ObjectForMatch& objectForMatch) { objectForMatch.OnClick(); }

Task<> BlindMushroomBooster::Die() {
    _animator->SetFlag("Walk", false);
    co_await Wait(2, Time());
    _animator->SetTrigger("Underground");
    // Thrown objects have been emptied from the list. The rest must be unclaimed here, or they
    // would go on ignoring taps.
    for (const auto& item : destinations)
        if (item)
            item->MarkObject(false);
    DestroyRootAfter(2);
}
