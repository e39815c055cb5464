/*
 * Draws the boot scene's canvas and sets it moving with one looping clip. The logo and the
 * countryside each add their pictures and append the motions to that clip, which is handed over to
 * the canvas once both are done. Later pictures cover earlier ones, so the order runs from the sky
 * through the logo to the road and the text. Each motion has to end a round where it began, or the
 * loop would show a jump.
 */
#include "Content/Boot/LoadingScreen.h"

#include "Content/Kit/Widgets.h"
#include "Engine/Ui/Canvas.h"
#include "Game/Menu/UI/LoadingText.h"
#include "Game/Tessaline/Game/UI/AdjustCanvasToResolution.h"

namespace {

using Channel = Clip::Channel;

constexpr float kLoopSeconds = 2.4f;
constexpr float kRoadTop = 470;

void AddToys(Object& logo, Clip& motion) {
    struct Toy {
        const char* model;
        Vec2 place;
        float tilt;
    };
    // Grows by 0.3 for each toy, from 0.3 to 1.8, so they bob one after another and not as a
    // block.
    float phase = 0;
    for (const auto& [model, place, tilt] : {Toy{"Beach/BeachBall", {-385, 235}, 20},
                                             {"Snacks/IceCream", {-320, 440}, 24},
                                             {"Beach/Duck", {-120, 545}, 10},
                                             {"Vehicles/Balloon", {120, 555}, -10},
                                             {"Snacks/Donut", {320, 440}, -20},
                                             {"Home/Camera", {385, 215}, -18}}) {
        Object& toy =
            AddImage(logo, Box::At(place.x, place.y, 220, 220), Sprites::OfModel(std::string("Items/") + model))
                .object()
                .SetLocalRotation(Euler(0, 0, tilt));
        motion.Sway(toy, Channel::Position, {0, 14, 0}, 1, phase += 0.3f);
    }
}

void AddLettering(Object& logo, Clip& motion) {
    constexpr float kScale = 0.98f;
    constexpr float kHeight = 270 * kScale;
    constexpr float kOverlap = 28;
    // The left edge of the next letter. It moves on by each letter's width less the overlap, so
    // wide and narrow letters sit equally close.
    float left = -490;
    float phase = 0;
    for (const char* letter : {"V", "E", "L", "L", "O", "R", "O"}) {
        const Sprite picture = Sprites::Load(std::string("Logo/") + letter);
        const float width = picture->Aspect() * kHeight;
        const float x = left + width / 2;
        // Bends the word into an arch: a letter in the middle stands at 30, one at x 420 or -420
        // at 30 - 42 = -12.
        Object& placed = AddImage(logo, Box::At(x, 30 - x * x / 4200, width, kHeight), picture).object();
        // Fans the letters out along the arch: at x 420 the turn is about -7.6 degrees, and as
        // much the other way at -420.
        placed.SetLocalRotation(Euler(0, 0, -x / 55));
        motion.Sway(placed, Channel::Position, {0, 8, 0}, 2, phase -= 0.1f);
        left += width - kOverlap;
    }
}

void AddLogo(Object& canvas, Clip& motion) {
    Object& logo = canvas.Child("Logo", Box::At(0, 130, 0, 0));
    AddRays(logo, Box::At(0, 220, 1300, 1300), kWhite.WithAlpha(0.35f));
    // Toys, suitcase and letters are added from back to front.
    AddToys(logo, motion);
    AddImage(logo, Box::At(0, 235, 500, 344), "Logo/Suitcase");
    AddLettering(logo, motion);
}

void AddCountryside(Object& canvas, Clip& motion) {
    for (const Box& box :
         {Box::At(Anchor::TopLeft, 130, -110, 320, 160), Box::At(Anchor::TopRight, -90, -210, 260, 130)})
        motion.Sway(AddImage(canvas, box, "Road/CloudRound").object(), Channel::Position, {10, 0, 0});
    // Pivoted at the bottom, the hills stand right on the upper edge of the grass.
    AddImage(canvas, Box::Across(Anchor::Bottom, kRoadTop, 400).Pivot(Anchor::Bottom), "Logo/Hills").fit =
        Image::Fit::Cover;
    const Shades grass = ShadesOf(Tone::Green);
    // Centred at half its height, so it runs from the bottom edge up to `kRoadTop`.
    AddImage(canvas, Box::Across(Anchor::Bottom, kRoadTop / 2, kRoadTop), Backdrop(grass.top, grass.bottom));
    const Sprite asphalt = Sprites::Plates({{Rgb(0xF1EADB)}, {{Rgb(0x626A8C), Rgb(0x4C5372)}, 0, {0, 14, 0, 14}}});
    // Centred at 380 and 180 high, so the road takes the strip from 290 to 470.
    Object& road = AddImage(canvas, Box::Across(Anchor::Bottom, kRoadTop - 90, 180), asphalt).object();

    constexpr float kDashPitch = 220;
    Object& dashes = road.Child("Dashes");
    // These run from -660 to 1540. After sliding 880 to the left the last one is at 660, so the
    // stretch from -660 to 660 has dashes throughout.
    for (int i = -3; i <= 7; ++i)
        AddImage(dashes, Box::At(float(i) * kDashPitch, -30, 110, 12), Well(kWhite, 6));
    // A whole number of pitches, so the last frame looks like the first and the road seems
    // endless. Easing would make the speed pulse.
    motion.Move(dashes, {{0, Vec3(0)}, {kLoopSeconds, kRight * -4.f * kDashPitch, Ease::Linear}});

    Object& car = road.Child("Car", Box::At(0, -4, 0, 0));
    AddImage(car, Box::At(0, 2, 420, 42), "Car/Shadow");
    // The eye hangs from the body and bobs with it, while the wheels hang from the car and stay on
    // the road.
    Object& body = AddImage(car, Box::At(0, 130, 410, 210), "Car/Body").object();
    AddImage(body, Box::At(150, -20, 46, 52), "Car/Eye");
    motion.Sway(body, Channel::Position, {0, 3, 0}, 6);
    for (const float x : {-115.f, 110.f})
        motion.Roll(AddImage(car, Box::At(x, 46, 92, 92), "Car/Wheel").object(),
                    {{0, 0}, {kLoopSeconds, -1080, Ease::Linear}});
}

} // namespace

void BuildLoadingScreen() {
    Object& canvas = NewCanvas("Canvas");
    canvas.Add<AdjustCanvasToResolution>();
    AddImage(canvas, Box::Fill(), Backdrop(Rgb(0x2F96FF), Rgb(0xD8F2FF)));
    Clip motion(kLoopSeconds);
    AddLogo(canvas, motion);
    AddCountryside(canvas, motion);
    // Moves the clip away, so every motion must have been added by now.
    AddIdleMotion(canvas, std::move(motion));
    canvas.Add<LoadingText>().loadingText =
        AddText(canvas, Box::At(Anchor::Bottom, 0, 150, 900, 120), "", Light(80, Tone::Green));
}
