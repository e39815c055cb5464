#pragma once

#include "Engine/Render/Graphic.h"
#include "Engine/Render/Sprite.h"

/// Sprites thrown out from its object. They face the viewer and move in the plane of the screen, in the units
/// of the world or canvas, so one effect reads the same under any camera. The object's scale is ignored.
class Particles : public Graphic {
public:
    struct Settings {
        Sprite sprite{};
        std::vector<Color> colors{kWhite}; ///< Each particle takes one.
        int burst = 0;                     ///< At once on `Play`.
        float rate = 0;                    ///< A second, for `duration`.
        float duration = 0;                ///< 0 goes on until stopped.
        Range lifetime{0.6f, 0.6f};
        Range speed{0, 0};
        Range direction{0, 360}; ///< Degrees, anticlockwise from the right.
        Vec2 spread{0};          ///< Half the size of the area that they start in.
        Vec2 gravity{0};
        float drag = 0; ///< The share of speed lost in a second, roughly.
        Range size{1, 1};
        float endScale = 1;
        Range spin{0, 0};      ///< Degrees a second; with any, they also start at any angle.
        float fadeFrom = 0.6f; ///< The share of its life after which a particle fades.
        bool additive = false;
        bool playOnEnable = true;
        /// Destroys the object once nothing is left to show.
        bool destroyWhenDone = false;
    };

    explicit Particles(Settings values) : settings(std::move(values)) {}

    Settings settings;

    void Play();
    /// Those in the air fly on.
    void Stop() { emitting_ = false; }
    bool IsAlive() const { return emitting_ || !particles_.empty(); }

    void Paint(Painter& painter) override;

private:
    struct Particle {
        Vec3 origin; ///< Where the object was.
        Vec2 offset;
        Vec2 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Emit(float seconds);
    void Spawn(Vec3 origin);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float playTime_ = 0;
    float owed_ = 0;
    std::optional<Vec3> lastOrigin_;
};
