#include "Game/Gameplay/Powerup/GroundBoosters/GroundBoosters.h"

#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Game/Gameplay/SlotManager.h"
#include "Game/Gameplay/TimeManager.h"

void GroundBoosters::OnCreate() {
    _animator = object().GetAbove<Animator>();
    _animator->clock = Time();
    StartTask(BeginIdling());
}

void GroundBoosters::OnEnable() { Listen(SlotManager::OnBlockRequest, &GroundBoosters::BlockInput); }

void GroundBoosters::BlockInput(int count) { blockInput = count == SlotManager::kCapacity; }

bool GroundBoosters::AcceptTap() {
    if (isUsed || blockInput)
        return false;
    isUsed = true;
    _cancellationTokenSource.Cancel();
    clearing->SetActive(false);
    return true;
}

Task<> GroundBoosters::BeginIdling() {
    _animator->SetFlag(idle_.flag, idle_.startsOn);
    co_await Wait(idle_.startDelay, Time());
    _animator->SetFlag(idle_.flag, !idle_.startsOn);
    co_await DoIdleEffect(idle_.startsOn);
}

Task<> GroundBoosters::DoIdleEffect(bool status) {
    object().Root().Get<RigidBody>()->isKinematic = false;
    for (;; status = !status) {
        co_await Wait(status ? idle_.offSeconds : idle_.onSeconds, Time(), _cancellationTokenSource);
        _animator->SetFlag(idle_.flag, status);
    }
}

const LocalClock& GroundBoosters::Time() { return TimeManager::FieldTime(); }

Task<> GroundBoosters::DestroyRootLater(float seconds) {
    co_await Wait(seconds, Time());
    object().Root().Destroy();
}

Vec3 GroundBoosters::BesideTheScreen(float margin) {
    const Camera& camera = *Camera::Main();
    const float reach = camera.OrthographicSize() * camera.Aspect() + margin;
    return camera.object().Position() + kRight * (Random::Int(0, 1) == 1 ? reach : -reach);
}
