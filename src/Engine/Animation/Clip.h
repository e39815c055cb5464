#pragma once

#include "Engine/Core/Action.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tween/Ease.h"

/// A value at a time in seconds, reached from the key before by `ease`.
template <class T> struct Key {
    float time;
    T value;
    Ease ease = Ease::InOutSine;
};
template <class T> using Keys = std::vector<Key<T>>;

/// Keyframes for some objects. Moves, turns and scales are relative to how an object stood before any clip
/// touched it, and it returns there when the clip playing no longer moves it.
class Clip {
public:
    enum class Channel { Position, Rotation, Scale };
    struct Curve {
        Ref<Object> object;
        Channel channel;
        std::function<Vec3(float seconds)> sample;
    };
    struct Driver {
        Lifetime owner;
        std::function<void(float seconds)> apply;
    };
    struct Cue {
        float time;
        Action action;
    };

    explicit Clip(float seconds = 0) : duration(seconds) {}

    Clip& Looping();
    Clip& Move(Ref<Object> object, Keys<Vec3> offsets);
    Clip& Turn(Ref<Object> object, Keys<Vec3> eulerDegrees);
    Clip& Roll(Ref<Object> object, const Keys<float>& degrees); ///< About z, as flat things turn.
    Clip& Stretch(Ref<Object> object, Keys<Vec3> factors);
    Clip& Scale(Ref<Object> object, const Keys<float>& factors);
    /// Swings a channel by plus and minus `amount`, `cycles` times a clip, starting `phase` cycles in.
    Clip& Sway(Ref<Object> object, Channel channel, Vec3 amount, float cycles = 1, float phase = 0);
    /// Sets the alpha of the object's `Group`, or else of its graphic. Unlike the others it is not undone.
    Clip& Fade(Ref<Object> object, Keys<float> alphas);
    /// Anything else, as a function of the clip's time.
    Clip& Drive(Lifetime owner, std::function<void(float seconds)> apply);
    /// An animation event: called each time that play passes `time`.
    Clip& Call(float time, Action action);

    float duration;
    bool loops = false;
    std::vector<Curve> curves;
    std::vector<Driver> drivers;
    std::vector<Cue> cues;
};
