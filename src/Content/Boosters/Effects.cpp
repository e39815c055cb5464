/*
 * Builds what the boosters show on the field and on the clock, each function filling the empty
 * root it is given. On the field, pictures lie on a sheet turned to the viewer, while particles
 * hang from the root itself. The two strikes and the time bonus play one clip and then destroy
 * their root. The whirlwind and the freeze trail have no such end, so whoever spawns them must
 * remove them.
 */
#include "Content/Boosters/Effects.h"

#include "Content/Kit/Widgets.h"
#include "Game/Gameplay/Powerup/PreGameBoosters/PreGameBoosters.h"
#include "Game/Gameplay/Powerup/Strengths.h"

namespace {

/// Long enough to come from beyond the top of the tallest screen.
constexpr float kSkyHeight = 12;

// The sheet is a child, so clips can shake, scale or fade it without touching the particles on the
// root.
Object& AddSheet(Object& root, std::string name) {
    root.name = std::move(name);
    root.Add<Overlay>();
    return root.Child("Sheet").SetLocalRotation(FacingViewer());
}

/// Plays `clip` once, and removes the effect after `lifetime`.
void PlayOnce(Object& root, const Clip& clip, float lifetime) {
    root.Add<Animator>().State("Play", clip);
    root.DestroyAfter(lifetime);
}

// The flash shared by both strikes: a glow in their colour, a spreading ring, and sparks that fly
// fast and are slowed by drag.
void AddImpact(Object& root, Color color) {
    Emit(root, "Effects/Glow",
         {.colors = {color},
          .burst = 2,
          .lifetime = {0.45f, 0.45f},
          .size = {2.2f, 2.2f},
          .endScale = 1.5f,
          .fadeFrom = 0.3f,
          .additive = true});
    Emit(root, "Effects/Ring",
         {.burst = 1, .lifetime = {0.4f, 0.4f}, .size = {0.7f, 0.7f}, .endScale = 3.6f, .fadeFrom = 0.3f});
    Emit(root, "Effects/Spark",
         {.colors = {color, kWhite},
          .burst = 18,
          .lifetime = {0.4f, 0.75f},
          .speed = {3, 8},
          .drag = 4.5f,
          .size = {0.25f, 0.5f},
          .endScale = 0.3f,
          .spin = {-300, 300}});
}

} // namespace

void Emit(Object& parent, const std::string& picture, Particles::Settings settings) {
    settings.sprite = Sprites::Load(picture);
    // The child is named after the sprite, so the name is read before `Add` moves the settings
    // away.
    parent.Child(settings.sprite->name).Add<Particles>(std::move(settings));
}

void BuildWhirlwind(Object& root) {
    Object& sheet = AddSheet(root, "Whirlwind");
    Emit(root, "BoosterEffects/Gust",
         {.colors = {kWhite.WithAlpha(0.85f)},
          .rate = 22,
          .lifetime = {0.5f, 0.8f},
          .speed = {2.5f, 5},
          .direction = {-10, 70},
          .spread = {1, 1.3f},
          .size = {0.5f, 0.9f},
          .endScale = 1.4f,
          .spin = {200, 420},
          .fadeFrom = 0.4f});
    Object& funnel = AddImage(sheet, Box::Sized(2.3f, 2.95f), "BoosterEffects/Whirlwind").object();
    Emit(root, "Effects/Spark",
         {.colors = {kWhite, Rgb(0xCDB0FF)},
          .rate = 26,
          .speed = {2, 4.5f},
          .spread = {0.6f, 1.2f},
          .size = {0.15f, 0.3f},
          .spin = {-300, 300}});
    // Wobbles the funnel itself, three times wider and narrower for each swing, and never ends.
    AddIdleMotion(funnel, Clip(0.5f)
                              .Sway(funnel, Clip::Channel::Rotation, {0, 0, 9})
                              .Sway(funnel, Clip::Channel::Scale, {0.1f, -0.04f, 0}, 3));
    // Scales the sheet, not the funnel, so that this growth and the funnel's own wobble multiply
    // instead of overwriting each other.
    root.Add<Animator>().State("Rise", Clip(0.3f).Scale(sheet, {{0, 0.2f}, {0.3f, 1, Ease::OutBack}}));
}

void BuildFreezeTrail(Object& root) {
    root.name = "FreezeTrail";
    root.Add<Overlay>();
    // Both of the first two emitters stop after 0.55 s, with about 50 glows and 38 flakes thrown
    // out by then.
    Emit(root, "Effects/Glow",
         {.colors = {Rgb(0x6FD4FF, 0.8f)},
          .rate = 90,
          .duration = 0.55f,
          .lifetime = {0.45f, 0.45f},
          .size = {1.1f, 1.1f},
          .endScale = 0.3f,
          .fadeFrom = 0.2f,
          .additive = true});
    Emit(root, "BoosterEffects/Snowflake",
         {.rate = 70,
          .duration = 0.55f,
          .lifetime = {0.5f, 0.9f},
          .speed = {0.4f, 1.6f},
          .size = {0.18f, 0.42f},
          .endScale = 0.4f,
          .spin = {-200, 200}});
    // It rests on the clock for as long as the freeze lasts.
    Emit(root, "BoosterEffects/Snowflake",
         {.rate = 4,
          .lifetime = {1, 1.6f},
          .speed = {0.5f, 0.9f},
          .direction = {140, 280},
          .gravity = {0, -0.4f},
          .size = {0.12f, 0.22f},
          .spin = {-90, 90}});
}

void BuildLaserStrike(Object& root) {
    Object& sheet = AddSheet(root, "LaserStrike");
    // Lets the clip's one fade on the sheet take the beam and the sight together.
    sheet.Add<Group>();
    // The tilt sits on a parent of the beam, so the clip can narrow the beam across its own width.
    Object& emitter = sheet.Child("Emitter").SetLocalRotation(AngleAxis(-14, kForward));
    // The pivot keeps the lower end on the target, while the rest reaches up.
    Image& beam = AddImage(emitter, Box::Sized(0.6f, kSkyHeight).Pivot(Anchor::Bottom), "BoosterEffects/Beam");
    beam.fit = Image::Fit::Stretch;
    AddImpact(root, Rgb(0xFF4D94));
    Object& sight = AddImage(sheet, Box::Sized(1.5f, 1.5f), "BoosterEffects/Sight").object();
    // The beam flickers to 0.7 of its width and back, then thins to a tenth, as the sight closes
    // in and makes a quarter turn.
    PlayOnce(root,
             Clip(0.55f)
                 .Stretch(beam.object(), {{0, Vec3(1)}, {0.1f, {0.7f, 1, 1}}, {0.2f, Vec3(1)}, {0.5f, {0.1f, 1, 1}}})
                 .Scale(sight, {{0, 1}, {0.2f, 0.7f, Ease::OutQuad}})
                 .Roll(sight, {{0, 0}, {0.55f, 90}})
                 .Fade(sheet, {{0.35f, 1}, {0.55f, 0}}),
             0.8f);
}

void BuildLightningStrike(Object& root) {
    Object& sheet = AddSheet(root, "LightningStrike");
    sheet.Add<Group>();
    constexpr int kPieces = 3;
    constexpr float kPiece = kSkyHeight / kPieces;
    for (int i = 0; i < kPieces; ++i) {
        // Pieces are 12 / 3 = 4 tall but 3.72 apart, starting at -0.1, 3.62 and 7.34. The overlap
        // of 0.28 hides the joints.
        const Box box = Box::At(0, float(i) * kPiece * 0.93f - 0.1f, 1.3f, kPiece).Pivot(Anchor::Bottom);
        // The middle piece is mirrored, so the repeat of one picture does not show.
        AddImage(sheet, box, "BoosterEffects/Bolt").flipX = i % 2 == 1;
    }
    AddImpact(root, Rgb(0xFFE55C));
    // The dip to 0.45 at 0.12 s and the return at 0.16 s make it flash twice before it fades.
    PlayOnce(root,
             Clip(0.5f)
                 .Sway(sheet, Clip::Channel::Rotation, {0, 0, 1.5f}, 5)
                 .Fade(sheet, {{0.08f, 1}, {0.12f, 0.45f}, {0.16f, 1}, {0.32f, 1}, {0.5f, 0}}),
             0.8f);
}

void BuildTimeBonus(Object& root) {
    root.name = "TimeBonus";
    root.SetBox(Box::At(Anchor::Right, 80, 0, 170, 100));
    // The number is the strength itself, so the text follows when that is changed.
    root.Add<Text>(fmt::format("+{}", Strength::kExtraSeconds),
                   TextStyle{.size = 84, .color = ShadesOf(Tone::Green).top, .outline = kNavy});
    // Pops up, holds until 1.3 s, then shrinks while it slides 190 to the left, into the clock.
    // Without particles to wait for, it is removed just as the clip ends.
    PlayOnce(root,
             Clip(1.7f)
                 .Scale(root, {{0, 0}, {0.3f, 1, Ease::OutBack}, {1.3f, 1}, {1.7f, 0.4f}})
                 .Move(root, {{1.3f, Vec3(0)}, {1.7f, {-190, 0, 0}, Ease::InBack}})
                 .Fade(root, {{1.55f, 1}, {1.7f, 0}}),
             1.7f);
}
