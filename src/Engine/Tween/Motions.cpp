/*
 * Builds tweens that read a property of an object, work out a value from progress and set it back.
 * Property pairs a getter with its setter, so that the same helpers serve positions, scales, sizes
 * and rotations. Whole and OneAxis hand the work to TweenValue, while Shaped, FollowPath and
 * LookAt return a Track whose function is called with the progress. Those three read the start
 * when the tween begins, not when it is made, so a tween placed after another sets out from where
 * that one left the object.
 */
#include "Engine/Tween/Motions.h"

#include <glm/gtx/spline.hpp>

#include <algorithm>
#include <cmath>

namespace {

template <class T> struct Property {
    T (Object::*get)() const;
    Object& (Object::*set)(T);

    T Get(const Ref<Object>& object) const { return (*object.*get)(); }
    void Set(const Ref<Object>& object, T value) const { (*object.*set)(value); }
};

constexpr Property<Vec3> kPosition{&Object::Position, &Object::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property<Vec3> kScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Property<Vec2> kSize{&Object::Size, &Object::SetSize};
constexpr Property<Quat> kRotation{&Object::Rotation, &Object::SetRotation};
constexpr Property<Quat> kLocalRotation{&Object::LocalRotation, &Object::SetLocalRotation};

template <class T> Tween Whole(Ref<Object> object, Property<T> property, T to, float seconds) {
    return TweenValue(
        object.Life(), [=] { return property.Get(object); }, [=](T value) { property.Set(object, value); }, to,
        seconds);
}

Tween OneAxis(Ref<Object> object, Property<Vec3> property, Axis axis, float to, float seconds) {
    // Reads the whole vector again at each step and changes one component, so tweens on other axes
    // of the same property can run at the same time.
    const auto set = [=](float value) {
        Vec3 vector = property.Get(object);
        vector[int(axis)] = value;
        property.Set(object, vector);
    };
    return TweenValue(object.Life(), [=] { return property.Get(object)[int(axis)]; }, set, to, seconds);
}

/// Sets the property to `shape(start value, progress)`.
template <class T, class Shape> Tween Shaped(Ref<Object> object, Property<T> property, float seconds, Shape shape) {
    return Tween(object.Life(), seconds, [=] {
        // The outer function runs at the beginning and captures `from` there; the inner one is
        // then called with the progress.
        return Track{[=, from = property.Get(object)](float t) { property.Set(object, shape(from, t)); }};
    });
}

Tween Jump(Ref<Object> object, Property<Vec3> property, Vec3 to, float height, int jumps, float seconds) {
    const auto arc = [=](Vec3 from, float t) {
        // The parabola 4h(1 - h) is 0 at the ends of a hop and 1 in its middle. With 2 jumps and
        // height 3, t = 0.25 gives hop 0.5 and a lift of 3, and t = 0.5 is back on the line. At t
        // = 1 the target is returned as it is, free of rounding.
        const float hop = glm::fract(t * float(jumps));
        return t == 1 ? to : Lerp(from, to, t) + kUp * (4 * height * hop * (1 - hop));
    };
    return Shaped(object, property, seconds, arc).With(Ease::Linear);
}

Tween Turn(Ref<Object> object, Property<Quat> property, Quat to, float seconds) {
    // glm::slerp flips the sign of one end if their dot product is negative, which gives the short
    // way. Turns beyond 180 degrees need RotateBy.
    return Shaped(object, property, seconds, [to](Quat from, float t) { return glm::slerp(from, to, t); });
}

/// 0 at both ends; in between it passes through ever smaller peaks, every other one backward.
auto PunchCurve(float seconds, int vibrato, float elasticity) {
    // With vibrato 10 over 0.5 seconds there are 5 swings, and at elasticity 1 the peaks are 0, 1,
    // -0.8, 0.6, -0.4, 0. At least 2 are needed for one peak and the way back.
    const int swings = std::max(2, int(float(vibrato) * seconds));
    const auto peak = [=](int i) {
        if (i <= 0 || i >= swings)
            return 0.f;
        return (1 - float(i - 1) / float(swings)) * (i % 2 == 1 ? 1 : -Clamp01(elasticity));
    };
    return [=](float t) {
        // The whole part picks the pair of peaks and the fraction moves between them, slowing
        // toward the next. For those 5 swings, t = 0.3 gives 1.5, so the value is three quarters
        // of the way from 1 to -0.8: -0.35.
        const float at = Clamp01(t) * float(swings);
        return Lerp(peak(int(at)), peak(int(at) + 1), Evaluate(Ease::OutQuad, glm::fract(at)));
    };
}

Tween Punch(Ref<Object> object, Property<Vec3> property, Vec3 amount, float seconds, int vibrato, float elasticity) {
    const auto curve = PunchCurve(seconds, vibrato, elasticity);
    return Shaped(object, property, seconds, [=](Vec3 from, float t) { return from + amount * curve(t); })
        .With(Ease::Linear);
}

// A curve as a chain of samples with the distance travelled up to each, so that equal steps in
// fraction cover equal distances however far apart the points are. Both vectors have the same
// length and lengths_ starts at 0 and never falls. There must be at least one point.
class Path {
public:
    Path(const std::vector<Vec3>& points, int resolution) : samples_{points.front()}, lengths_{0} {
        // A segment needs a neighbour on either side; at the ends the outermost point stands in
        // for the missing one.
        const auto point = [&](int i) { return points[std::clamp(i, 0, int(points.size()) - 1)]; };
        for (int i = 0; i + 1 < int(points.size()); ++i)
            for (int step = 1; step <= resolution; ++step) {
                const Vec3 sample = glm::catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2),
                                                    float(step) / float(resolution));
                lengths_.push_back(lengths_.back() + glm::distance(samples_.back(), sample));
                samples_.push_back(sample);
            }
    }

    float Length() const { return lengths_.back(); }

    Vec3 At(float fraction) const {
        const float distance = Clamp01(fraction) * Length();
        // Finds the first sample beyond the distance. As lengths_[0] is 0, `next` is at least 1,
        // and the divisor below is above 0 even where samples coincide. With lengths 0, 2, 5 and
        // fraction 0.7, the distance is 3.5, `next` is 2 and t is 0.5.
        const auto next = std::size_t(std::ranges::upper_bound(lengths_, distance) - lengths_.begin());
        if (next == lengths_.size())
            return samples_.back();
        const float t = (distance - lengths_[next - 1]) / (lengths_[next] - lengths_[next - 1]);
        return Lerp(samples_[next - 1], samples_[next], t);
    }

private:
    std::vector<Vec3> samples_;
    std::vector<float> lengths_;
};

} // namespace

Tween MoveTo(Ref<Object> object, Vec3 position, float seconds) { return Whole(object, kPosition, position, seconds); }

Tween MoveTo(Ref<Object> object, Axis axis, float value, float seconds) {
    return OneAxis(object, kPosition, axis, value, seconds);
}

Tween LocalMoveTo(Ref<Object> object, Vec3 position, float seconds) {
    return Whole(object, kLocalPosition, position, seconds);
}

Tween LocalMoveTo(Ref<Object> object, Axis axis, float value, float seconds) {
    return OneAxis(object, kLocalPosition, axis, value, seconds);
}

Tween JumpTo(Ref<Object> object, Vec3 position, float height, int jumps, float seconds) {
    return Jump(object, kPosition, position, height, jumps, seconds);
}

Tween LocalJumpTo(Ref<Object> object, Vec3 position, float height, int jumps, float seconds) {
    return Jump(object, kLocalPosition, position, height, jumps, seconds);
}

Tween FollowPath(Ref<Object> object, std::vector<Vec3> points, float seconds, float lookAhead, int resolution) {
    return Tween(object.Life(), seconds, [=, points = std::move(points)]() mutable {
        // The path starts where the object stands when the tween begins. This also means there is
        // a point even if `points` came empty.
        points.insert(points.begin(), object->Position());
        const Path path(points, resolution);
        const auto follow = [=](float t) {
            object->SetPosition(path.At(t));
            // Turns after moving, since the direction depends on the new position. Near the end
            // there is nothing left to look ahead to, and the object keeps its last facing: with
            // 0.1, from t = 0.9 on.
            if (lookAhead > 0 && t + lookAhead <= 1)
                object->LookAt(path.At(t + lookAhead));
        };
        // The length lets a tween given a speed work out its duration.
        return Track{follow, path.Length()};
    });
}

Tween ScaleTo(Ref<Object> object, Vec3 scale, float seconds) { return Whole(object, kScale, scale, seconds); }

Tween ScaleTo(Ref<Object> object, float scale, float seconds) { return ScaleTo(object, Vec3(scale), seconds); }

Tween ScaleTo(Ref<Object> object, Axis axis, float value, float seconds) {
    return OneAxis(object, kScale, axis, value, seconds);
}

Tween SizeTo(Ref<Object> object, Vec2 size, float seconds) { return Whole(object, kSize, size, seconds); }

Tween RotateTo(Ref<Object> object, Quat rotation, float seconds) { return Turn(object, kRotation, rotation, seconds); }

Tween LocalRotateTo(Ref<Object> object, Quat rotation, float seconds) {
    return Turn(object, kLocalRotation, rotation, seconds);
}

Tween RotateBy(Ref<Object> object, Vec3 worldAxis, float degrees, float seconds) {
    // Scales the angle before making the quaternion, so 720 degrees really turns twice; a slerp to
    // the end would see no turn at all. Multiplying from the left keeps the axis in world space.
    return Shaped(object, kRotation, seconds,
                  [=](Quat from, float t) { return AngleAxis(degrees * t, worldAxis) * from; });
}

Tween LookAt(Ref<Object> object, Vec3 point, float seconds) {
    return Tween(object.Life(), seconds, [=] {
        const Quat from = object->Rotation();
        // The direction is fixed at the beginning, so later movement of the object does not change
        // it.
        const Quat to = LookRotation(point - object->Position());
        return Track{[=](float t) { object->SetRotation(glm::slerp(from, to, t)); }};
    });
}

Tween PunchScale(Ref<Object> object, Vec3 amount, float seconds, int vibrato, float elasticity) {
    return Punch(object, kScale, amount, seconds, vibrato, elasticity);
}

Tween PunchPosition(Ref<Object> object, Vec3 amount, float seconds, int vibrato, float elasticity) {
    return Punch(object, kLocalPosition, amount, seconds, vibrato, elasticity);
}

Tween PunchRotation(Ref<Object> object, Vec3 degrees, float seconds, int vibrato, float elasticity) {
    const auto curve = PunchCurve(seconds, vibrato, elasticity);
    // Multiplying from the right turns about the object's own axes, and at curve 0 leaves `from`
    // unchanged.
    return Shaped(object, kLocalRotation, seconds, [=](Quat from, float t) { return from * Euler(degrees * curve(t)); })
        .With(Ease::Linear);
}
