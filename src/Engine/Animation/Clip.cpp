/*
 * Builds clips by chained calls that fill three lists: curves, drivers and cues. Keyframes become
 * functions of time through Sampler, and the single-number forms first become vectors through
 * Along. Nothing moves here: ClipPlayer samples the curves, runs the drivers and calls the cues.
 */
#include "Engine/Animation/Clip.h"

#include "Engine/Render/Graphic.h"

#include <algorithm>
#include <cmath>

namespace {

// Keys must be in order of time, as the binary search relies on it. Before the first key its value
// holds, and from the last key on, that one's.
template <class T> auto Sampler(Keys<T> keys) {
    if (keys.empty())
        throw std::logic_error("A curve needs a key");
    return [keys = std::move(keys)](float time) {
        // The first key strictly later than `time`, so the division below is never by zero. Two
        // keys at one time make a jump, with the second holding from that moment. With keys at 0
        // and 2, time 0.5 gives a share of 0.25, which the later key's ease then bends.
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
        if (next == keys.begin() || next == keys.end())
            return next == keys.end() ? keys.back().value : next->value;
        const Key<T>& last = *std::prev(next);
        return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
    };
}

Keys<Vec3> Along(Vec3 axes, const Keys<float>& keys) {
    Keys<Vec3> vectors;
    for (const auto& key : keys)
        vectors.push_back({key.time, axes * key.value, key.ease});
    return vectors;
}

} // namespace

Clip& Clip::Looping() {
    // Animator plays by this; Skeleton goes by the `loop` argument of SetAnimation instead.
    loops = true;
    return *this;
}

Clip& Clip::Move(Ref<Object> object, Keys<Vec3> offsets) {
    curves.push_back({object, Channel::Position, Sampler(std::move(offsets))});
    return *this;
}

Clip& Clip::Turn(Ref<Object> object, Keys<Vec3> eulerDegrees) {
    curves.push_back({object, Channel::Rotation, Sampler(std::move(eulerDegrees))});
    return *this;
}

Clip& Clip::Roll(Ref<Object> object, const Keys<float>& degrees) { return Turn(object, Along(kForward, degrees)); }

Clip& Clip::Stretch(Ref<Object> object, Keys<Vec3> factors) {
    curves.push_back({object, Channel::Scale, Sampler(std::move(factors))});
    return *this;
}

Clip& Clip::Scale(Ref<Object> object, const Keys<float>& factors) { return Stretch(object, Along(Vec3(1), factors)); }

Clip& Clip::Sway(Ref<Object> object, Channel channel, Vec3 amount, float cycles, float phase) {
    // Scales are factors, so they swing about 1, the others about 0.
    const Vec3 middle(channel == Channel::Scale ? 1 : 0);
    // Fixed by the duration at this call. One cycle in a clip of 2 seconds gives 0.5 a second, so
    // with no phase the peak comes at 0.5. Without a duration the value stays where `phase` puts
    // it.
    const float rate = duration > 0 ? cycles / duration : 0;
    curves.push_back(
        {object, channel, [=](float time) { return middle + amount * std::sin(2 * kPi * (time * rate + phase)); }});
    return *this;
}

Clip& Clip::Fade(Ref<Object> object, Keys<float> alphas) {
    return Drive(object.Life(), [object, sample = Sampler(std::move(alphas))](float time) {
        // Looked up at each call, so a group added after the clip was built counts too.
        if (const auto group = object->Get<Group>())
            group->alpha = sample(time);
        else
            object->Get<Graphic>()->color.a = sample(time);
    });
}

Clip& Clip::Drive(Lifetime owner, std::function<void(float)> apply) {
    drivers.push_back({owner, std::move(apply)});
    return *this;
}

Clip& Clip::Call(float time, Action action) {
    cues.push_back({time, std::move(action)});
    return *this;
}
