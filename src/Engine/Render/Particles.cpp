/*
 * Moves, ages and emits particles once a frame, and paints each as the same sprite under its own
 * transform and tint. `Play` only sets the emitter's state; the next `OnLateUpdate` does the
 * spawning. Each particle keeps the origin it was born at, so it stays behind when the object
 * moves on.
 */
#include "Engine/Render/Particles.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/Canvas.h"

#include <cmath>

void Particles::Play() {
    emitting_ = true;
    playTime_ = 0;
    owed_ = float(settings.burst);
    // Otherwise the first particles would be strewn from where the last run ended to here.
    lastOrigin_.reset();
}

void Particles::OnEnable() {
    if (settings.playOnEnable)
        Play();
}

void Particles::OnDisable() {
    Stop();
    particles_.clear();
}

void Particles::OnLateUpdate() {
    // An effect that has not been played stops here, so `destroyWhenDone` does not destroy it
    // before its first run.
    if (!IsAlive())
        return;
    const float seconds = Clock::Delta();
    for (Particle& particle : particles_) {
        // The exponential makes the loss from drag independent of the frame rate: two half steps
        // slow a particle as much as one whole step.
        particle.velocity = particle.velocity * std::exp(-settings.drag * seconds) + settings.gravity * seconds;
        particle.offset += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // After the moving and ageing, so new particles are first painted at age 0, where they
    // started.
    if (emitting_)
        Emit(seconds);
    if (settings.destroyWhenDone && !IsAlive())
        object().Destroy();
}

void Particles::Emit(float seconds) {
    owed_ += settings.rate * seconds;
    const int count = int(owed_);
    // The fraction is carried over: at 30 a second and 60 frames a second, every other frame
    // spawns one.
    owed_ -= float(count);
    // Spread along the way travelled, so that a fast trail has no gaps.
    const Vec3 here = object().Position();
    // Counting from 1 leaves out the last frame's place, already served: four particles start at
    // 1/4, 1/2, 3/4 and the whole of the way.
    for (int i = 1; i <= count; ++i)
        Spawn(Lerp(lastOrigin_.value_or(here), here, float(i) / float(count)));
    lastOrigin_ = here;
    playTime_ += seconds;
    // Without a rate this ends after one call, which has spawned the burst.
    emitting_ = settings.rate > 0 && (settings.duration == 0 || playTime_ < settings.duration);
}

void Particles::Spawn(Vec3 origin) {
    const float heading = glm::radians(Random::In(settings.direction));
    const bool spins = settings.spin.from != 0 || settings.spin.to != 0;
    particles_.push_back({.origin = origin,
                          .offset = settings.spread * Vec2{Random::Float(-1, 1), Random::Float(-1, 1)},
                          .velocity = Vec2(std::cos(heading), std::sin(heading)) * Random::In(settings.speed),
                          .color = Random::Pick(settings.colors),
                          .size = Random::In(settings.size),
                          .angle = spins ? Random::Float(0, 360) : 0,
                          .spin = Random::In(settings.spin),
                          .lifetime = Random::In(settings.lifetime)});
}

void Particles::Paint(Painter& painter) {
    if (particles_.empty() || !settings.sprite)
        return;
    const auto canvas = Canvas::Of(object());
    const Mat4 toClip = canvas ? canvas->ToClip() : Camera::Main()->WorldToClip();
    const float density = canvas ? canvas->PixelsPerUnit() : Camera::Main()->PixelsPerUnit();
    // Clip space is 2 across the screen: at 96 pixels a unit and 1920 pixels, a unit is 0.1 wide.
    const Vec2 unit = 2 * density / Vec2(Screen::Get().size);

    // All are painted at one size and scaled, so that they share one bitmap.
    const float largest = std::max(settings.size.from, settings.size.to) * std::max(settings.endScale, 1.f);
    const float aspect = settings.sprite->Aspect() > 0 ? settings.sprite->Aspect() : 1;
    const Rect area = Rect::Around(Vec2(0), Vec2(std::min(aspect, 1.f), std::min(1 / aspect, 1.f)) * largest);
    // Kept because the loop overwrites the brush's tint, and the colours would otherwise multiply
    // up from particle to particle.
    const Color tint = painter.brush.tint;
    painter.brush.pixelsPerUnit = density;
    painter.brush.additive = settings.additive;
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        // At most 1, since `largest` allows for growth: with sizes up to 2 and an `endScale` of 3
        // it is 6, and a particle of 2 at half its life gets 4 / 6.
        const float scale = particle.size * Lerp(1.f, settings.endScale, life) / largest;
        // The turn comes before the scaling to clip space, whose two axes differ, so a spinning
        // sprite is not skewed.
        painter.brush.toClip = Compose(toClip * Vec4(particle.origin, 1), kNoRotation, {unit, 0}) *
                               Compose({particle.offset, 0}, AngleAxis(particle.angle, kForward), Vec3(scale));
        painter.brush.tint = tint * particle.color;
        // Full until `fadeFrom`, then down to 0: at 0.8 of its life with 0.6, 0.2 / 0.4 leaves
        // half. The floor avoids dividing by zero when `fadeFrom` is 1.
        painter.brush.tint.a *= Clamp01((1 - life) / std::max(1 - settings.fadeFrom, 0.001f));
        settings.sprite->Paint(painter, area);
    }
}
