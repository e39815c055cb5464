#pragma once

#include "Engine/Scene/Component.h"

class Skeleton;

/// Which way a bird crosses the menu's sky.
enum class FlightDirection { LeftToRight, RightToLeft };

/// Crosses the sky in a wave, or rests on a roof of the city on its way. Its object carries a `SortOrder`.
class BirdMovement : public Component {
public:
    FlightDirection flightDirection = FlightDirection::LeftToRight;
    Ref<Skeleton> skeletonAnimation;
    std::string birdFlyAnimation;
    std::string birdIdleAnimation;

    void Initialize(float tempBirdSpeed, const Object& tempStart, const Object& tempEnd, float tempWaveAmplitude,
                    float tempWaveFrequency, float randomHeightStart, float randomHeightEnd);

    bool IsWaiting() const { return isWaiting; }

private:
    void OnUpdate() override;
    void Fly(float fraction);
    Task<> RestAndTakeOff();

    float speed = 0;
    float waveAmplitude = 0;
    float waveFrequency = 0;
    Vec2 startPoint{0};
    Vec2 endPoint{0};
    Vec2 tempEndPoint{0}; ///< Where it leaves the sky, also when it lands first.
    float journeyLength = 0;
    double startTime = 0;
    Vec2 lastPosition{0};
    bool initialized = false;
    bool isFlyBird = true;
    bool isWaiting = false;
};
