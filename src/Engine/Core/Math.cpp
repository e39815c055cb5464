/*
 * Converts between Euler angles, quaternions and matrices, with pitch about x, yaw about y and
 * roll about z.
 */
#include "Engine/Core/Math.h"

#include <cmath>

float MoveTowards(float from, float to, float step) {
    // Lands exactly on `to` instead of passing it: from 0 to 5 in steps of 2 gives 2, 4, 5.
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const float length = glm::length(axis);
    // The axis may have any length but zero, which would divide by zero and so gives no rotation.
    return length > 0 ? glm::angleAxis(glm::radians(degrees), axis / length) : kNoRotation;
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The third column is where +z ends up, and its y is minus the sine of the pitch. Rounding can
    // push it just past 1, where `asin` gives NaN.
    const float sinPitch = glm::clamp(-axes[2].y, -1.f, 1.f);
    // Pointing straight up or down, yaw and roll are the same turn: report it all as yaw.
    if (std::abs(sinPitch) > 0.99999f)
        return glm::degrees(Vec3{std::copysign(kPi / 2, sinPitch), std::atan2(-axes[0].z, axes[0].x), 0});
    return glm::degrees(Vec3{std::asin(sinPitch), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)});
}

Quat LookRotation(Vec3 direction) {
    const float level = std::hypot(direction.x, direction.z);
    // Positive pitch tips +z downward, hence the minus: (0, 1, 1) gives a pitch of -45.
    return Euler(glm::degrees(Vec3{std::atan2(-direction.y, level), std::atan2(direction.x, direction.z), 0}));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = Vec4(position, 1);
    return matrix;
}
