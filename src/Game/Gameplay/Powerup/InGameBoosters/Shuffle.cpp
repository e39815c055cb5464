/*
 * Keeps a list of the bodies inside the trigger volume and, on a shuffle, blows a wind effect
 * across while it tosses and slides them. `Blow`, `Toss` and `Slide` are all set going in the same
 * call; the use is answered when the wind arrives, whether or not the bodies have come to rest.
 */
#include "Game/Gameplay/Powerup/InGameBoosters/Shuffle.h"

#include "Engine/Core/Random.h"
#include "Engine/Tween/Motions.h"
#include "Game/Gameplay/Layers.h"
#include "Game/Gameplay/ObjectForMatch.h"
#include "Game/Gameplay/ParticleManager.h"

namespace {

constexpr const char* kWindPool = "ShuffleWind";
constexpr float kWindSpeed = 3.4f;
constexpr float kTossTime = 0.5f;

bool IsClaimed(const Object& body) {
    const auto item = body.GetBelow<ObjectForMatch>();
    return item && item->myData.OnMarkedFromBooster;
}

} // namespace

void ShuffleEffect::OnStart() {
    if (!shuffleTrigger)
        Log::Error("Shuffle trigger collider is not set!");
}

void ShuffleEffect::OnTriggerEnter(Collider& other) {
    const Ref<Object> body = other.object().Parent();
    // The body is the collider's parent, so one with several colliders can enter more than once;
    // the count keeps it from being listed, and moved, twice.
    if (body && body->Get<RigidBody>() && std::ranges::count(objectsToShuffle, body) == 0)
        objectsToShuffle.push_back(body);
}

void ShuffleEffect::OnTriggerExit(Collider& other) { std::erase(objectsToShuffle, other.object().Parent()); }

Vec3 ShuffleEffect::GetRandomPositionInCollider(const Collider& collider) {
    // The point is taken from the box around the collider, so for another shape it may lie outside
    // the collider itself.
    return Random::PointIn(collider.WorldBounds());
}

void ShuffleEffect::Shuffle(Powerup& powerupType, Powerup::OnUsed usageStatus) {
    if (!powerupType.Is<ShufflePowerup>())
        return;
    targetPositions.clear();
    StartTask(Blow(std::move(usageStatus)));
    Toss();
    Slide();
}

Task<> ShuffleEffect::Blow(Powerup::OnUsed usageStatus) {
    const Ref<Object> wind = ParticleManager::Instance()->SpawnParticle(kWindPool, windStartPosition->Position(),
                                                                        windEndPosition->Rotation());
    co_await MoveTo(wind, windEndPosition->Position(), kWindSpeed).AtSpeed().Delay(0.2f).With(Ease::InQuad);
    usageStatus(true);
    ParticleManager::Instance()->ReturnToPool(kWindPool, wind);
}

void ShuffleEffect::Toss() {
    // Every second body is tossed: of five, those at 0, 2 and 4. The height is a position on the Y
    // axis, not an offset.
    for (std::size_t i = 0; i < objectsToShuffle.size(); i += 2)
        if (const Ref<Object> body = objectsToShuffle[i]; body && !body->Get<RigidBody>()->isKinematic)
            MoveTo(body, Axis::Y, Random::Float(1, 5), kTossTime).With(Ease::Linear);
}

void ShuffleEffect::Slide() {
    for (const Ref<Object>& body : objectsToShuffle) {
        // What a creature is carrying stays with it.
        if (!body || body->layer != Layer::Field || IsClaimed(*body))
            continue;
        const Vec3 place = GetRandomPositionInCollider(*shuffleTrigger);
        targetPositions.emplace_back(body, place);
        // The delay equals the toss time, so a tossed body starts to slide as its rise ends. With
        // `AtSpeed` the value is a speed: at the default of 2, a place 6 units away takes 3
        // seconds to reach.
        MoveTo(body, place, shuffleDuration).AtSpeed().Delay(kTossTime).With(Ease::Linear);
    }
}
