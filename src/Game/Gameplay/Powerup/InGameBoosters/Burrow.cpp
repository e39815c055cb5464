#include "Game/Gameplay/Powerup/InGameBoosters/Burrow.h"

#include "Engine/Tween/Motions.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/SlotManager.h"

namespace {

constexpr float kTurnTime = 0.1f;

Vec3 AtHeight(Vec3 point, float y) { return {point.x, y, point.z}; }

} // namespace

void BurrowAnimationListener::OnStateEnter(const std::string& state) {
    if (state == BurrowEffect::Move)
        OnBurrowMove.Raise();
    else if (state == BurrowEffect::Grab)
        OnBurrowGrab.Raise();
    else if (state == BurrowEffect::Throw)
        OnBurrowThrow.Raise();
    else if (state == BurrowEffect::Dive)
        OnBurrowDive.Raise();
}

void WakeUp::OnTriggerEnter(Collider& other) {
    if (const auto item = other.object().Get<ObjectForMatch>())
        item->rigidBody->WakeUp();
}

void BurrowEffect::OnEnable() {
    Listen(Powerup::OnUsePowerup, &BurrowEffect::InstantiateBurrow);
    Listen(BurrowAnimationListener::OnBurrowMove, &BurrowEffect::MoveDestination);
    Listen(BurrowAnimationListener::OnBurrowGrab, &BurrowEffect::GrabObject);
    Listen(BurrowAnimationListener::OnBurrowThrow, [this] { StartTask(ThrowObject()); });
    Listen(BurrowAnimationListener::OnBurrowDive, [this] { StartTask(BurrowDive()); });
}

void BurrowEffect::InstantiateBurrow(Powerup& burrow, Powerup::OnUsed onUsed) {
    if (!burrow.Is<BurrowPowerup>())
        return;
    burrowObject = Instantiate(burrowPrefab, AtHeight(_gameManager->GetRandomCenteredSpawnPoint(), 0));
    RotateTo(burrowObject, Euler(0, 180, 0), kTurnTime);
    burrowGrabTransform = burrowObject->Get<BurrowHelper>()->objectPosition;
    animator = burrowObject->Get<Animator>();
    localControl = std::move(onUsed);
}

void BurrowEffect::MoveDestination() {
    const auto picked = _gameManager->GetRandomCategoryObjects(SearchListType::Quest, 1);
    if (picked.empty())
        return animator->SetTrigger(Dive);
    selectedGrabObject = picked.front();
    KillTweens(*selectedGrabObject->myParent);
    selectedGrabObject->MarkObject(true);
    selectedGrabObject->OnSelect();
    selectedGrabObject->RigidBodyKinematic(true);
    StartRoutine(Walk(AtHeight(selectedGrabObject->myParent->Position(), 0)));
}

Task<> BurrowEffect::Walk(Vec3 destination) {
    while (selectedGrabObject) {
        burrowObject->LookAt(selectedGrabObject->myParent->Position());
        const float distance = glm::distance(burrowObject->Position(), destination);
        if (distance <= stopDistance)
            break;
        MoveTo(burrowObject, destination, distance / moveSpeed).AtSpeed();
        co_await NextFrame();
    }
    KillTweens(*burrowObject);
    animator->SetTrigger(Grab);
}

void BurrowEffect::GrabObject() {
    if (!selectedGrabObject)
        return;
    const Ref<Object> body = selectedGrabObject->myParent;
    // Or it would plough through the pile.
    selectedGrabObject->SetLayer(false);
    body->SetParentKeepingWorld(burrowGrabTransform);
    LocalJumpTo(body, Vec3(0), 1, 1, 0.3f).OnComplete(*this, [this] { FaceBar(); });
}

void BurrowEffect::FaceBar() {
    const int index = slotManager->FindSuitableIndex(selectedGrabObject->myData.CategoryID);
    if (index < 0)
        return;
    const Vec3 place = slotManager->GetPlacementPosition(index).Position();
    LookAt(burrowObject, AtHeight(place, burrowObject->Position().y), kTurnTime);
}

Task<> BurrowEffect::ThrowObject() {
    co_await Wait(0.22f);
    if (const auto item = std::exchange(selectedGrabObject, {})) {
        item->myParent->SetParentKeepingWorld(nullptr);
        item->SetLayer(true);
        item->HandToBar();
    }
    animator->SetTrigger(Dive);
}

Task<> BurrowEffect::BurrowDive() {
    co_await Wait(0.6f);
    co_await MoveTo(burrowObject, Axis::Y, -1, 0.2f);
    burrowObject->Destroy();
    localControl(true);
}
