/*
 * Keeps the run's list of enabled cameras and converts between world, clip and screen space. The
 * screen conversions all go through `WorldToClip`, forwards or inverted.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Core/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace {
using Cameras = std::vector<Ref<Camera>>;
}

Ref<Camera> Camera::Main() {
    for (const auto& camera : PerRun<Cameras>())
        if (camera && camera->IsLive() && camera->draws)
            return camera;
    return {};
}

void Camera::OnEnable() {
    auto& cameras = PerRun<Cameras>();
    // Dropping its own entry first keeps a camera listed once; enabling it again puts it last in
    // `Main`'s search.
    std::erase_if(cameras, [this](const auto& camera) { return !camera || camera.Get() == this; });
    cameras.emplace_back(this);
}

float Camera::OrthographicSize() const { return std::max(size, minHalfWidth / Aspect()); }

float Camera::Aspect() const { return Screen::Get().Aspect(); }

float Camera::PixelsPerUnit() const { return float(Screen::Get().size.y) / (2 * OrthographicSize()); }

Mat4 Camera::WorldToClip() const {
    const float height = OrthographicSize();
    const float width = height * Aspect();
    Mat4 shear(1);
    // Together these add `lean * (leanDepth - z)` to y: with 0.5 and 10, a point at depth 6 rises
    // by 2.
    shear[2].y = -lean;
    shear[3].y = lean * leanDepth;
    return glm::orthoLH_NO(-width, width, -height, height, 0.f, farPlane) * shear * glm::inverse(object().ToWorld());
}

Vec2 Camera::WorldToScreen(Vec3 point) const { return Screen::Get().FromClip(WorldToClip() * Vec4(point, 1)); }

Vec3 Camera::ScreenToWorld(Vec2 point, float depth) const {
    // Depth 0 maps to -1 and `farPlane` to 1; w stays 1 in an orthographic view, so nothing is
    // divided.
    return glm::inverse(WorldToClip()) * Vec4(Screen::Get().ToClip(point), 2 * depth / farPlane - 1, 1);
}

Ray Camera::ScreenRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld(point, 0);
    return {origin, glm::normalize(ScreenToWorld(point, farPlane) - origin)};
}
