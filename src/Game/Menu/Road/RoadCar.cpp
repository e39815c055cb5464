// The road map's car: its animations, sounds, wheels and the drive from city to city.
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Clock.h"
#include "Engine/Storage/StoredSettings.h"
#include "Game/Menu/MenuManager.h"
#include "Game/Menu/Road/RoadManager.h"

#include <cmath>

void RoadManager::TutorialInitialize() {
    const bool packed = !MenuManager::Instance()->isTutorial;
    car_SuitCase->SetActive(packed);
    car_SummerProps->SetActive(packed);
}

void RoadManager::PlayAnimation(const std::string& animationName) {
    // With no animator or no name, currentAnimationName keeps its old value.
    if (!animator || animationName.empty())
        return;
    animator->Play(animationName);
    currentAnimationName = animationName;
}

void RoadManager::PlayIdleAnimation() {
    PlayAnimation("Idle");
    PlayCarSound(car_idleSound, true);
}

void RoadManager::PlayExciting() {
    PlayAnimation("Exciting");
    PlayCarSound(car_startSound, false);
}

void RoadManager::PlayOpeningSuitCaseAnimation() {
    PlayAnimation("OpeningSuitCase");
    PlayCarSound(car_hornSound, false);
}

void RoadManager::PlayClosingSuitCase() { animator->SetTrigger("StopFillTrigger"); }

void RoadManager::PlayToIdle() { animator->SetTrigger("ToIdleTrigger"); }

void RoadManager::StopFilling() { animator->SetTrigger("ClosingSuitCaseTrigger"); }

void RoadManager::PlayCarSound(AudioClip clip, bool loop) {
    car_audioSource->clip = std::move(clip);
    car_audioSource->loop = loop;
    // Looked up each time a clip starts, with sound on when nothing is stored. Changing the
    // setting does not by itself reach a clip that is already playing.
    car_audioSource->mute = StoredSettings::GetInt("sound_enabled", 1) != 1;
    car_audioSource->Play();
}

void RoadManager::ToggleMovement() {
    isToggleMovement = !isToggleMovement;
    if (isToggleMovement)
        StartRoutine(StartEngine());
    else
        StopEngine();
}

// The world stands still for 1.3 seconds, 0.5 after the trigger and 0.8 for the excited animation,
// before isMoving lets OnUpdate scroll it.
Task<> RoadManager::StartEngine() {
    PlayClosingSuitCase();
    co_await Wait(0.5f);
    PlayExciting();
    co_await Wait(0.8f);
    isMoving = true;
    isStoping = false;
    // Set in the same step as isMoving, because OnUpdate measures its speed ramps from this
    // moment.
    movementStartTime = Clock::Now();
    PlayIdleAnimation();
}

void RoadManager::StopEngine() {
    isMoving = false;
    // Stays set after the car has come to rest, until the next StartEngine. OnUpdate then goes on
    // counting but scrolls nothing.
    isStoping = true;
    StartRoutine(SlowAnimatorDown());
}

Task<> RoadManager::SlowAnimatorDown() {
    const float initialSpeed = animator->speed;
    // Takes the same stopDuration as the scrolling in OnUpdate, so that the animation and the
    // world come to rest together.
    for (float elapsed = 0; elapsed < stopDuration; elapsed += Clock::Delta()) {
        animator->speed = Lerp(initialSpeed, 0.f, elapsed / stopDuration);
        co_await NextFrame();
    }
    animator->StopPlayback();
    // The loop leaves the speed near zero, and the next animation would hardly move without this.
    animator->speed = 1;
    car_audioSource->Stop();
}

void RoadManager::OnUpdate() {
    if (isMoving) {
        const auto time = float(Clock::Now() - movementStartTime);
        // The road picks up speed by a square root and the other layers evenly. With the default
        // values, 0.75 seconds in, the road runs at 2 * sqrt(0.25) = 1 and the flowers at 2 * 0.25
        // = 0.5.
        roadScrollSpeed = maxRoadScrollSpeed * std::sqrt(Clamp01(time / roadMoveSpeedIncreaseDuration));
        flowerScrollSpeed = maxFlowerScrollSpeed * Clamp01(time / flowerMoveSpeedIncreaseDuration);
        backScrollSpeed = maxBackScrollSpeed * Clamp01(time / backMoveSpeedIncreaseDuration);
        Scroll(1);
        StartAccelerating();
        TurnWheels();
        // Kept at zero while driving, so that the next stop begins at the full share of speed.
        stopElapsedTime = 0;
    } else if (isStoping) {
        stopElapsedTime += Clock::Delta();
        // The layer speeds keep their last values here and only the share falls: 1 second into a
        // stop of 3, two thirds is left. Past stopDuration the share would turn negative and
        // scroll the world backwards.
        if (stopElapsedTime < stopDuration)
            Scroll(1 - stopElapsedTime / stopDuration);
        StopAccelerating();
    }
}

void RoadManager::Scroll(float shareOfSpeed) {
    MoveFrontRoads(roadScrollSpeed * shareOfSpeed);
    MoveFlowers(flowerScrollSpeed * shareOfSpeed);
    MoveBackRoads(backScrollSpeed * shareOfSpeed);
}

void RoadManager::TurnWheels() {
    // With the defaults the speed gains 5 a second and reaches its limit of 50 after 10 seconds.
    wheelCurrentSpeed =
        MoveTowards(wheelCurrentSpeed, isAccelerating ? maxSpeed : 0, whellAcceleration * Clock::Delta());
    for (const Ref<Object>& wheel : wheels)
        wheel->Rotate(kRight, wheelCurrentSpeed * wheelRotationMultiplier * Clock::Delta());
}
