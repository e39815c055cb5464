// Tweens of an object's placement. The object is their target; an empty one gives a tween that has ended.
#pragma once

#include "Engine/Scene/Object.h"
#include "Engine/Tween/Tween.h"

enum class Axis { X, Y, Z };

Tween MoveTo(Ref<Object> object, Vec3 position, float seconds);
Tween MoveTo(Ref<Object> object, Axis axis, float value, float seconds);
/// Under a canvas the local position is the anchored one.
Tween LocalMoveTo(Ref<Object> object, Vec3 position, float seconds);
Tween LocalMoveTo(Ref<Object> object, Axis axis, float value, float seconds);

/// Arcs `height` above the straight line, `jumps` times.
Tween JumpTo(Ref<Object> object, Vec3 position, float height, int jumps, float seconds);
Tween LocalJumpTo(Ref<Object> object, Vec3 position, float height, int jumps, float seconds);

/// Along a Catmull-Rom curve from where it stands through `points`, at an even pace. With `lookAhead`
/// (a fraction of the path) above 0 it faces the way it goes.
Tween FollowPath(Ref<Object> object, std::vector<Vec3> points, float seconds, float lookAhead = 0, int resolution = 10);

Tween ScaleTo(Ref<Object> object, Vec3 scale, float seconds);
Tween ScaleTo(Ref<Object> object, float scale, float seconds);
Tween ScaleTo(Ref<Object> object, Axis axis, float value, float seconds);
Tween SizeTo(Ref<Object> object, Vec2 size, float seconds);

/// The short way.
Tween RotateTo(Ref<Object> object, Quat rotation, float seconds);
Tween LocalRotateTo(Ref<Object> object, Quat rotation, float seconds);
/// Any number of turns about a world axis.
Tween RotateBy(Ref<Object> object, Vec3 worldAxis, float degrees, float seconds);
Tween LookAt(Ref<Object> object, Vec3 point, float seconds);

/// Swings out by `amount` and settles back: `vibrato` swings a second, at least out and back.
/// `elasticity` (0 to 1) is how far it swings past the start.
Tween PunchScale(Ref<Object> object, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Ref<Object> object, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<Object> object, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);
