/*
 * Measures the camera's view and fits the playing area to it. Fit runs at start and again in each
 * frame that finds the window size different from the one stored in fittedTo_. The camera object
 * is switched off after the first fit, and later fits still read its position, size and aspect.
 */
#include "Game/Gameplay/ScreenResizeHandler3D.h"

#include "Engine/Core/Screen.h"
#include "Engine/Physics/Physics.h"
#include "Game/Gameplay/Layers.h"

void ScreenResizeHandler3D::AwakeSingleton() {
    Fit();
    orthographicCamera->object().SetActive(false);
}

// A phone's screen never changes, but a window's does, and the pile must stay in view.
void ScreenResizeHandler3D::OnUpdate() {
    if (Screen::Get().size != fittedTo_)
        Fit();
}

void ScreenResizeHandler3D::Fit() {
    fittedTo_ = Screen::Get().size;
    CameraSizeCalculator();
    FitGround();
    FitWalls();
}

void ScreenResizeHandler3D::CameraSizeCalculator() {
    newScreenSize = referenceSize * float(Screen::Get().size.y) / referenceResolution.y;
}

void ScreenResizeHandler3D::FitGround() {
    // Above 1 the window is wider than the reference, below 1 narrower, and only one axis grows. A
    // square window gives 1 / 0.5625 = 1.78, so x becomes 0.63 * 1.78 = 1.12 while z stays 1.2.
    const float widening = Screen::Get().Aspect() / (referenceResolution.x / referenceResolution.y);
    groundObject->SetLocalScale(
        {referenceScale.x * std::max(widening, 1.f), 1, referenceScale.y * std::max(1 / widening, 1.f)});
}

void ScreenResizeHandler3D::FitWalls() {
    const Object& eye = orthographicCamera->object();
    const Ray ray{eye.Position(), eye.Rotation() * kForward};
    const auto hit = Physics::Raycast(ray, Physics::kUnlimited, MaskOf(Layer::Default));
    const Vec3 center = hit ? hit->point : ray.At(10);
    const float depth = 2 * orthographicCamera->OrthographicSize() / 2.1f;
    const float width = depth * orthographicCamera->Aspect();

    const auto place = [center](Object& wall, float x, float z) {
        wall.SetPosition({center.x + x, wall.Position().y, center.z + z});
    };
    place(*leftCollider, -width, 0);
    place(*rightCollider, width, 0);
    place(*frontCollider, 0, depth - 1);
    place(*backCollider, 0, 1 - depth);
}
