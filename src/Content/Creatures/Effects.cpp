/*
 * Sets up its effects through Emit, which gives each picture an emitter object of its own. The Add
 * functions hang emitters on a creature, and some return what the caller needs to switch them on
 * later. The Build functions fill a root of their own and schedule its removal, which must come
 * after the last particle has faded.
 */
#include "Content/Creatures/Effects.h"

#include "Game/Gameplay/Powerup/GroundBoosters/FishBoosterEffect.h"

namespace {

constexpr Color kDust = Rgb(0xFFEBC8);
constexpr Color kWater = Rgb(0x5FF0FF);
// Has to exceed the longest life in a burst: the pieces last up to 1.2 s, which leaves 0.3 to
// spare.
constexpr float kLongestBurst = 1.5f;

Particles& Emit(Object& parent, const std::string& picture, Particles::Settings settings) {
    settings.sprite = Sprites::Load(picture);
    Object& emitter = parent.Child(picture);
    emitter.Add<Overlay>();
    return emitter.Add<Particles>(std::move(settings));
}

void AddShockRing(Object& root, Color color, float width) {
    // One particle that grows fourfold from a quarter of the width: for 3.4 it starts at 0.85 and
    // ends at 3.4.
    Emit(root, "Effects/Ring",
         {.colors = {color},
          .burst = 1,
          .lifetime = {0.4f, 0.4f},
          .size = {width / 4, width / 4},
          .endScale = 4,
          .fadeFrom = 0.4f});
}

/// A cloud of that colour, out of which the `pieces` fly.
void BuildBurst(Object& root, Color color, const std::string& pieces, int count) {
    root.name = "Burst";
    AddShockRing(root, color, 3.4f);
    Emit(root, "Creatures/Puff",
         {.colors = {color, kWhite},
          .burst = 10,
          .lifetime = {0.35f, 0.6f},
          .speed = {2, 5},
          .drag = 5,
          .size = {0.6f, 0.95f},
          .endScale = 0.5f,
          .spin = {-90, 90}});
    // The pieces outlive the cloud, whose puffs are gone by 0.6 s, and can fly faster, so they are
    // seen to leave it.
    Emit(root, pieces,
         {.burst = count,
          .lifetime = {0.7f, 1.2f},
          .speed = {3, 8},
          .gravity = {0, -3},
          .drag = 3.5f,
          .size = {0.28f, 0.58f},
          .endScale = 0.7f,
          .spin = {-300, 300}});
    root.DestroyAfter(kLongestBurst);
}

} // namespace

void AddArrivalDust(Object& root) {
    AddShockRing(root, kWhite, 2.6f);
    Emit(root, "Creatures/Puff",
         {.colors = {kDust, kWhite},
          .burst = 9,
          .lifetime = {0.3f, 0.5f},
          .speed = {3.5f, 5},
          .drag = 4,
          .size = {0.4f, 0.6f},
          .endScale = 0.5f,
          .spin = {-90, 90}});
}

Particles& AddDiggingDust(Object& root) {
    // The mushroom's dig clip calls Play at 0.2 s; with 1.3 s of emission the dust stops just as
    // that clip ends, at 1.5.
    return Emit(root, "Creatures/Puff",
                {.colors = {Rgb(0xC98B4E), Rgb(0xE8BC84), kDust},
                 .rate = 30,
                 .duration = 1.3f,
                 .lifetime = {0.3f, 0.45f},
                 .speed = {2, 3.2f},
                 .direction = {185, 355},
                 .drag = 3,
                 .size = {0.3f, 0.55f},
                 .endScale = 0.6f,
                 .spin = {-120, 120},
                 .playOnEnable = false});
}

Object& AddSpinWhirl(Object& root) {
    // A common parent, so that the caller can switch both emitters with one SetActive.
    Object& whirl = root.Child("Whirl");
    // About three whirls overlap at a time: 14 a second for 0.22 s each. Their spin of -900 to
    // -700 degrees a second brackets that of the shell, which turns by -360 in 0.45 s, or -800 a
    // second.
    Emit(whirl, "Creatures/Whirl",
         {.colors = {kWhite, Rgb(0xFFDF4F)},
          .rate = 14,
          .lifetime = {0.22f, 0.22f},
          .size = {1.8f, 1.8f},
          .endScale = 1.25f,
          .spin = {-900, -700},
          .fadeFrom = 0.3f});
    Emit(whirl, "Effects/Star",
         {.colors = {Rgb(0xFFDF4F), Rgb(0xFFA41B), kWhite},
          .rate = 22,
          .lifetime = {0.4f, 0.6f},
          .speed = {2.5f, 4},
          .drag = 3,
          .size = {0.2f, 0.36f},
          .endScale = 0.5f,
          .spin = {-360, 360}});
    return whirl;
}

Object& AddFeathers(Object& root) {
    Object& feathers = root.Child("Feathers");
    Emit(feathers, "Creatures/Feather",
         {.colors = {kWhite, kWhite, Rgb(0xFFD76A)},
          .burst = 14,
          .rate = 7,
          .lifetime = {0.8f, 1.3f},
          .speed = {3, 5.5f},
          .gravity = {0, -2},
          .drag = 3.5f,
          .size = {0.36f, 0.55f},
          .spin = {-160, 160}});
    return feathers;
}

void BuildHatchBurst(Object& root) { BuildBurst(root, Rgb(0xC9A4FF), "Creatures/Shard", 16); }

void BuildFishBurst(Object& root) { BuildBurst(root, kWater, "Creatures/Bubble", 22); }

void BuildSnowBurst(Object& root) { BuildBurst(root, Rgb(0xD2EEFF), "Creatures/Snowflake", 26); }

void BuildBubbleTrail(Object& root) {
    // Taken from the game's effect, so that the trail emits for exactly as long as that counts.
    constexpr float kFlight = FishBoosterEffect::kTrailTime;
    root.name = "BubbleTrail";
    Emit(root, "Effects/Glow",
         {.colors = {kWater},
          .rate = 40,
          .duration = kFlight,
          .lifetime = {0.3f, 0.3f},
          .size = {0.85f, 0.85f},
          .endScale = 0.3f,
          .fadeFrom = 0.2f});
    Emit(root, "Creatures/Bubble",
         {.rate = 26,
          .duration = kFlight,
          .lifetime = {0.35f, 0.6f},
          .speed = {0.1f, 0.6f},
          .size = {0.2f, 0.42f},
          .endScale = 0.5f});

    // Kept off so that its bursts wait for the end of the flight, when the task below activates
    // it.
    Object& splash = root.Child("Splash").SetActive(false);
    AddShockRing(splash, kWater, 2);
    Emit(splash, "Creatures/Bubble",
         {.burst = 10, .lifetime = {0.4f, 0.7f}, .speed = {2.5f, 4}, .drag = 4, .size = {0.2f, 0.4f}});
    Tasks::After(splash, kFlight, [splash = Ref(splash)] { splash->SetActive(true); });
    // The splash starts at kFlight and its particles last up to 0.7 s, well within the added
    // margin.
    root.DestroyAfter(kFlight + kLongestBurst);
}
