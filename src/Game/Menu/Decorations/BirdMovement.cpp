/*
 * Moves a bird across the menu sky by elapsed time. OnUpdate turns the seconds since the start
 * into a fraction of the journey, and Fly places and tilts the bird from it. A bird that flies
 * through returns to the pool at fraction 1. One that lands rests in RestAndTakeOff, which sets a
 * new start, length and clock and lets it finish as a bird that flies through.
 */
#include "Game/Menu/Decorations/BirdMovement.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Graphic.h"
#include "Game/Menu/Road/RoadManager.h"

#include <cmath>

namespace {

constexpr int kLandingOrder = 5;
constexpr float kRestSeconds = 3;

} // namespace

void BirdMovement::Initialize(float tempBirdSpeed, const Object& tempStart, const Object& tempEnd,
                              float tempWaveAmplitude, float tempWaveFrequency, float randomHeightStart,
                              float randomHeightEnd) {
    const City& city = *RoadManager::Instance()->startCity->Get<City>();
    speed = tempBirdSpeed;
    // A city without idle positions gives nowhere to land, so its birds fly through.
    isFlyBird = city.cityIdlePositions.empty() || Random::Chance(0.5f);
    startPoint = tempStart.Position() + kUp * randomHeightStart;
    endPoint = tempEndPoint = tempEnd.Position() + kUp * randomHeightEnd;
    waveAmplitude = tempWaveAmplitude;
    waveFrequency = tempWaveFrequency;
    journeyLength = glm::distance(startPoint, endPoint);
    // OnUpdate divides by this length, so a bird with a zero journey stays uninitialized and is
    // not moved.
    initialized = journeyLength != 0;
    if (!initialized)
        return Log::Error("Journey length is zero. Check startPoint and endPoint positions.");

    object().Get<SortOrder>()->order = isFlyBird ? Random::Int(1, 2) : kLandingOrder;
    startTime = Clock::Now();
    lastPosition = object().Position();
    if (!isFlyBird) {
        object().SetLocalScale({city.cityIdleScale, 0});
        endPoint = Random::Pick(city.cityIdlePositions)->Position();
    }
}

void BirdMovement::OnUpdate() {
    if (!initialized || isWaiting)
        return;
    const float fraction = float(Clock::Now() - startTime) * speed / journeyLength;
    if (!std::isfinite(fraction))
        return Log::Error("Fraction of journey or journey length is invalid.");

    Fly(fraction);
    if (fraction < 1)
        return;
    if (isFlyBird)
        RoadManager::Instance()->ReturnBirdToPool(object());
    else
        StartRoutine(RestAndTakeOff());
}

void BirdMovement::Fly(float fraction) {
    Vec2 position = Lerp(startPoint, endPoint, Clamp01(fraction));
    // With a frequency of 2, a quarter of the way gives sin(pi/2), the full amplitude upwards, and
    // halfway gives 0 again.
    if (isFlyBird)
        position.y += waveAmplitude * std::sin(fraction * waveFrequency * kPi);
    object().SetPosition({position, 0});

    const Vec2 step = position - std::exchange(lastPosition, position);
    // Without a step there is no direction, so the last tilt is kept.
    if (step == Vec2(0))
        return;
    const bool rightward = flightDirection == FlightDirection::LeftToRight;
    // The mirrored x keeps the climb angle the same both ways: a leftward step of (-1, 1) gives 45
    // degrees, not 135, and the half turn below does the rest.
    const float climb = glm::degrees(std::atan2(step.y, rightward ? step.x : -step.x));
    object().SetRotation(Euler(0, rightward ? 0 : 180, climb));
}

Task<> BirdMovement::RestAndTakeOff() {
    // Keeps OnUpdate out during the rest; the fraction is still past 1, so each frame would start
    // another routine.
    isWaiting = true;
    skeletonAnimation->SetAnimation(birdIdleAnimation, true);
    co_await Wait(kRestSeconds);

    startPoint = endPoint;
    startTime = Clock::Now();
    journeyLength = glm::distance(startPoint, tempEndPoint);
    if (journeyLength == 0) {
        Log::Error("Journey length is zero after waiting idle. Check idlePoint and tempEndPoint positions.");
        co_return;
    }
    endPoint = tempEndPoint;
    skeletonAnimation->SetAnimation(birdFlyAnimation, true);
    isFlyBird = true;
    isWaiting = false;
}
