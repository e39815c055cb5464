#pragma once

#include "Engine/Render/Camera.h"
#include "Game/Utility/Singleton.h"

/// Fits the ground and the four walls to the shape of the screen.
class ScreenResizeHandler3D : public Orvenne::Singleton<ScreenResizeHandler3D> {
public:
    Ref<Camera> orthographicCamera; ///< Only for measuring.
    Ref<Object> frontCollider;
    Ref<Object> backCollider;
    Ref<Object> leftCollider;
    Ref<Object> rightCollider;
    Ref<Object> groundObject;
    Vec2 referenceResolution{1080, 1920};
    Vec2 referenceScale{0.63f, 1.2f};
    float referenceSize = 5.5f;
    float newScreenSize = 0;

    void CameraSizeCalculator();

private:
    void AwakeSingleton() override;
    void OnUpdate() override;
    void Fit();
    void FitGround();
    void FitWalls();

    Pixels fittedTo_{0};
};
