// Finding a run, and merging it.
#include "Engine/Tween/Motions.h"
#include "Game/Gameplay/ObjectForMatch.h"
#include "Game/Gameplay/ParticleManager.h"
#include "Game/Gameplay/RunLength.h"
#include "Game/Gameplay/SelectionDetection.h"
#include "Game/Gameplay/SlotManager.h"
#include "Game/Tessaline/Core/SoundManager.h"
#include "Game/Utility/Haptics.h"

namespace {

constexpr int kMiddle = 1;
constexpr float kRetryInterval = 0.5f;
constexpr float kMiddleExtraTravel = 0.4f;
constexpr float kMiddleGrowth = 1.5f;
constexpr float kBurstTime = 1.5f;

void ShowBurst(Vec3 position) {
    const Ref<ParticleManager> pools = ParticleManager::Instance();
    const Ref<Object> burst = pools->SpawnParticle("Explosion", position, kNoRotation);
    // Owned by the pools and not by the merging object, which is destroyed right after the burst
    // appears and could not return it.
    DelayedCall(*pools, kBurstTime, [pools, burst] { pools->ReturnToPool("Explosion", burst); });
}

} // namespace

void ObjectForMatch::CheckPossibleExplosion() {
    // The bar puts an object after the last of its kind, so a new run always ends at the new object.
    const int index = GetMyCurrentIndex();
    // Fewer than two objects stand before it, so no run of three can end here.
    if (index < kRunLength - 1)
        return;
    _explosionList.clear();
    for (int n = 0; n < kRunLength; ++n) {
        const auto& member = m_slotManager->placedObjects[index - n];
        // A marked neighbour already belongs to another run. With four of a kind whose first three
        // are marked, the fourth meets a marked object one step back and finds no run.
        if (member->myData.CategoryID != myData.CategoryID || member->myData.IsMarkedForExplosion)
            return _explosionList.clear();
        _explosionList.push_back(member);
    }
    // Marked only once all members have passed. The list itself is kept by the finder alone, with
    // the newest object at 0 and the middle one at kMiddle.
    for (const auto& member : _explosionList)
        member->myData.IsMarkedForExplosion = true;
}

void ObjectForMatch::ControlExplosionGroup() {
    // Objects that did not complete a run have an empty list and stop here, as does a finder whose
    // merge has already begun.
    if (_explosionList.empty() || myData.OnExplosion)
        return;
    const auto isMoving = [](const auto& member) {
        return member->_myMovementDirection != MovementDirection::None || member->myData.OnMoveAction;
    };
    if (std::ranges::any_of(_explosionList, isMoving)) {
        // Nothing reports the end of the partners' hops to the finder, so it asks again every half
        // second. The check for a running timer keeps repeated calls from starting a second one.
        if (!mergeRetry_.IsRunning())
            mergeRetry_ = CallEvery(kRetryInterval, kRetryInterval, [this] { ControlExplosionGroup(); });
        return;
    }
    // All three meet at a point taken from the middle member's slot, which is settled because
    // nobody is moving any more.
    const Vec3 point = m_slotManager->GetExplosionPosition(_explosionList[kMiddle]->myData.PlacedIndex);
    for (int i = 0; i < kRunLength; ++i)
        _explosionList[i]->DoExplosionJob(point, i);
}

void ObjectForMatch::DoExplosionJob(Vec3 explosionPosition, int i) {
    // Set at once, so that this object takes no further hops and BreakRun can no longer undo the
    // run.
    myData.OnExplosion = true;
    const TimeDataSO& timing = Timing();
    const bool isMiddle = i == kMiddle;
    const float extra = isMiddle ? kMiddleExtraTravel : 0;
    // The dip is measured from the object's own height, the rise from the shared point. The middle
    // one goes 0.4 further both ways in the same time.
    const float low = myParent->Position().y - timing.explosionObjectNegativePosition - extra;
    const float high = explosionPosition.y + timing.explosionObjectPositivePosition + extra;
    // The outer two shrink to nothing as they slide in, while the middle one grows: from a scale
    // of 0.8 it ends at 1.2.
    const Vec3 finalScale = isMiddle ? myParent->LocalScale() * kMiddleGrowth : Vec3(0);
    Sequence(*myParent)
        .Append(MoveTo(myParent, Axis::Y, low, timing.explosionNegativeMoveTime))
        .Append(MoveTo(myParent, Axis::Y, high, timing.explosionPositiveMoveTime).With(Ease::Linear))
        .Append(MoveTo(myParent, Axis::X, explosionPosition.x, timing.explosionMatchTime).With(Ease::Linear))
        .Join(ScaleTo(myParent, finalScale, timing.explosionMatchTime).With(Ease::Linear))
        .OnStart(*this, [this, i] { m_slotManager->GetPlacementSlot(myData.PlacedIndex).ExplosionEffect(i); })
        .OnComplete(*this, [this, isMiddle] { FinishExplosion(isMiddle); });
}

void ObjectForMatch::FinishExplosion(bool isMiddle) {
    // The middle member alone gives the burst, sound and haptics, so they come once per run. The
    // position is read before KillMe destroys the body.
    if (isMiddle) {
        ShowBurst(myParent->Position());
        SoundManager::instance->PlaySound("Match", false, 1);
        Log::Info("Titredi Explosion");
        Haptics::Play(Haptic::Success);
    }
    SelectionDetection::OnSelectionModeChange.Raise(true);
    KillMe();
    m_slotManager->CheckList();
}

/// Frees the partners of an object that leaves the bar before their merge.
void ObjectForMatch::BreakRun() {
    // A merge that has begun is not undone.
    if (!myData.IsMarkedForExplosion || myData.OnExplosion)
        return;
    auto candidates = m_slotManager->placedObjects;
    // The caller may have taken this object off the list already, and it may be the finder itself.
    // If it is there twice, the second visit finds an empty run.
    candidates.emplace_back(this);
    for (const auto& finder : candidates) {
        auto& run = finder->_explosionList;
        if (std::ranges::find(run, Ref(this)) == run.end())
            continue;
        // Emptying the finder's run makes ControlExplosionGroup stop at its first check. If the
        // middle of three is thrown out, the other two lose their marks and can join a later
        // object of their kind.
        for (const auto& member : std::exchange(run, {}))
            member->myData.IsMarkedForExplosion = false;
        finder->mergeRetry_.Stop();
    }
}
