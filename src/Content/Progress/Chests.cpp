/*
 * Builds treasure chests from a two-bone figure and uses them for the menu's two chest buttons and
 * for the reward popup. In the menu each chest gets two figures, one resting and one collecting,
 * of which the second starts hidden. The popup has a single figure for both colours: each of its
 * animations puts on its own colour's sprites while it plays. The popup picks these animations by
 * their position in the skeleton, so the order in which they are added matters.
 */
#include "Content/Boosters/Definitions.h"
#include "Content/Progress/Progress.h"
#include "Engine/Render/Particles.h"
#include "Engine/Scene/World.h"
#include "Game/Menu/ChestSystem.h"
#include "Game/Menu/UI/UIChestPopup.h"

namespace {

/// A chest on bones, standing on the middle of its lower edge.
struct ChestFigure {
    // All offsets are fractions of `size`, so one figure serves at 144 units in the menu and at
    // 560 in the popup. The body bone sits on the foot point, so squashing it keeps the chest on
    // the ground.
    ChestFigure(Object& parent, Vec2 foot, float size, const std::string& colour) : width(size) {
        Object& root = parent.Child("Chest", Box::At(foot.x, foot.y, 0, 0));
        skeleton = root.Add<Skeleton>();
        body = Skeleton::AddBone(root, "Body", Vec2(0));
        AddImage(*body, Box::At(0, 0.5f * width, 0.82f * width, 0.2f * width), "Chests/Treasure");
        boxImage = AddImage(*body, Box::At(0, 0.25f * width, width, 0.5f * width), Part(colour, "Box"));
        // The lid turns about a hinge at the box's upper left. At 560 units the joint is at
        // (-257.6, 257.6), and the picture is shifted right by the same 257.6, which centres it
        // over the box again.
        lid = Skeleton::AddBone(*body, "Lid", Vec2(-0.46f, 0.46f) * width);
        lidImage = AddImage(*lid, Box::At(0.46f * width, 0.13f * width, width, 0.6f * width), Part(colour, "Lid"));
    }

    // The file name is colour and part joined: "Red" and "Lid" load "Chests/RedLid".
    static Sprite Part(const std::string& colour, const std::string& part) {
        return Sprites::Load("Chests/" + colour + part);
    }

    // The chest crouches until 0.2 s, peaks at 0.42 s and lands at 0.62 s, with the landing squash
    // just after, at 0.68 s. The height is 0.12 of the width, so 17.28 units for a chest of 144.
    // The lid flaps open by 9 degrees near the peak and shuts at 0.7 s.
    Clip Hop() const {
        return Clip(1.3f)
            .Move(body, {{0.2f, Vec3(0)}, {0.42f, kUp * width * 0.12f, Ease::OutQuad}, {0.62f, Vec3(0), Ease::InQuad}})
            .Stretch(body, {{0, Vec3(1)},
                            {0.2f, {1.1f, 0.88f, 1}},
                            {0.4f, {0.95f, 1.07f, 1}},
                            {0.68f, {1.07f, 0.92f, 1}},
                            {0.9f, Vec3(1)}})
            .Roll(lid, {{0.3f, 0}, {0.5f, 9}, {0.7f, 0, Ease::InQuad}});
    }

    // The signs differ, so the chest gets narrower as it gets taller and seems to keep its volume.
    Clip Breathe() const { return Clip(1.4f).Sway(body, Clip::Channel::Scale, {-0.015f, 0.025f, 0}); }

    /// Rattles harder and harder.
    Clip Rattle(float seconds) const {
        // The tilt changes sides every 0.07 s and grows by 0.2 degrees a step: -0.2 at 0.07 s, 0.4
        // at 0.14 s, and 6.8 at 2.38 s, which is step 34. The loop stops before `seconds`, so no
        // key lies past the clip's end.
        Keys<float> tilts{{0, 0}};
        for (int i = 1; 0.07f * float(i) < seconds; ++i)
            tilts.push_back({0.07f * float(i), (i % 2 == 0 ? 0.2f : -0.2f) * float(i)});
        return Clip(seconds).Roll(body, tilts).Scale(body, {{0, 1}, {seconds, 1.14f, Ease::InQuad}});
    }

    // Starts at scale 1.2, a little above the 1.14 at which Rattle ends, so the swelling carries
    // on into the burst. No key closes the lid again, as the chest is to stay open.
    Clip Burst() const {
        return Clip(0.9f)
            .Roll(lid, {{0, 0}, {0.3f, 48, Ease::OutBack}})
            .Scale(body, {{0, 1.2f}, {0.4f, 1, Ease::OutBack}});
    }

    // Kept after construction because Hop derives its height from it.
    float width;
    Ref<Skeleton> skeleton;
    Ref<Object> body;
    Ref<Object> lid;
    // The two pictures are kept so that an animation can change the chest's colour by swapping
    // their sprites.
    Ref<Image> boxImage;
    Ref<Image> lidImage;
};

/// The lid lifts and a star drops in.
Clip CollectClip(const ChestFigure& figure) {
    // The star belongs to the figure's own skeleton, so it is hidden and shown together with the
    // collecting chest.
    Object& star = AddImage(figure.skeleton->object(), Box::At(0, 84, 64, 64), "Icons/Star").object();
    // The steps depend on each other's times: the lid is open from 0.2 to 0.55 s, the star has
    // shrunk to nothing at 0.58 s, the lid shuts at 0.7 s and the body is squashed at 0.78 s as if
    // struck by it.
    return Clip(1)
        .Roll(figure.lid, {{0, 0}, {0.2f, 42, Ease::OutQuad}, {0.55f, 42}, {0.7f, 0, Ease::InQuad}})
        .Move(star, {{0, {150, -20, 0}}, {0.3f, {50, 80, 0}, Ease::OutQuad}, {0.55f, Vec3(0), Ease::InQuad}})
        .Scale(star, {{0, 0}, {0.2f, 1.1f}, {0.45f, 0.9f}, {0.58f, 0}})
        .Stretch(figure.body, {{0.65f, Vec3(1)}, {0.78f, {1.14f, 0.86f, 1}}, {1, Vec3(1), Ease::OutBack}});
}

ChestSystem& AddChest(MenuParts& parts, Object& holder, bool isStarChest) {
    const std::string colour = isStarChest ? "Red" : "Purple";
    auto& chest = NewObject(colour + "Chest").Add<ChestSystem>();
    chest.isStarChest = isStarChest;
    chest.boosterItems = Boosters::All();
    chest.chestGO = holder;
    // These names must be set before the figures are animated, because the same fields name the
    // clips below.
    chest.idleString = "Idle";
    chest.collectString = "Collect";
    chest.openString = "Open";

    // The figure is only a set of handles. The objects it made stay under `holder` when this local
    // goes out of scope.
    const ChestFigure resting(holder, {0, -44}, 144, colour);
    chest.chestGraphic =
        resting.skeleton->AddAnimation(chest.idleString, resting.Hop()).AddAnimation(chest.openString, resting.Burst());
    // Same foot and size as the resting chest, so changing from one figure to the other does not
    // make the chest jump.
    const ChestFigure collecting(holder, {0, -44}, 144, colour);
    chest.chestGraphic_Collect = collecting.skeleton->AddAnimation(chest.collectString, CollectClip(collecting));
    collecting.skeleton->object().SetActive(false);

    chest.progressSlider = AddProgressBar(holder, Box::At(0, -70, 150, 36), Tone::Gold);
    // Both chests bind the same method, so the action also carries the colour.
    AnimatedButton& button = AddButton(holder, Box::Fill(), nullptr, BIND(chest, OnChestButtonPressed).As(colour));
    Object& tag = AddImage(*button.face, Box::At(0, -72, 164, 66), ButtonFace(Tone::Green, 26)).object();
    AddText(tag, Box::Fill(12, 2, 12, kLip), Term("Open"), Light(36, Tone::Green));
    chest.rewardButton = button.object();
    // Queued last, when every field set here is in place.
    parts.initializers.push_back(BIND(chest, Initialize));
    return chest;
}

/// Adds one chest's animations to the figure that serves both, and notes their positions.
void AddChestAnimations(const ChestFigure& figure, const std::string& colour, std::vector<int>& idle,
                        std::vector<int>& opening) {
    Skeleton& skeleton = *figure.skeleton;
    // The clips keep this function after the call has returned, so it holds copies of the handles
    // and sprites, not references to the parameters. It ignores the time it is given and sets the
    // same sprites at every step.
    const auto dress = [figure, box = ChestFigure::Part(colour, "Box"), lid = ChestFigure::Part(colour, "Lid")](float) {
        figure.boxImage->sprite = box;
        figure.lidImage->sprite = lid;
    };
    // The animation just added is the last one, so its position is the number of names less one.
    // On the popup's new skeleton Red gets 0 to 3 and Purple 4 to 7.
    const auto add = [&](const char* name, Clip clip) {
        return int(skeleton.AddAnimation(colour + name, clip.Drive(skeleton, dress)).AnimationNames().size()) - 1;
    };
    // A braced list is evaluated from left to right, so Breathe is added before Hop.
    idle = {add("Breathe", figure.Breathe()), add("Hop", figure.Hop())};
    // The rattle's length and the time of the call must stay equal, so that the burst follows
    // right at the end of the rattle.
    opening = {add("Rattle", figure.Rattle(2.45f).Call(2.45f, BIND(skeleton, SetAnimation, colour + "Burst", false)))};
    // Its position goes into neither list, because Rattle starts it by name.
    add("Burst", figure.Burst());
}

} // namespace

// Needs the scene and both chest holders in `parts` to be set already, as it dereferences all of
// them.
void AddChests(MenuParts& parts) {
    parts.scene->chestSystemStar = AddChest(parts, *parts.chestRed, true);
    parts.scene->chestSystemPurple = AddChest(parts, *parts.chestPurple, false);
}

void BuildChestRewardPopup(Object& root) {
    auto& popup = root.Add<UIChestPopup>();
    Object& window = root.Child("Window", Box::Fill());
    popup.shine = AddImage(window, Box::At(0, 40, 1200, 1200), "Effects/Rays", Rgb(0xFFD75E, 0.6f)).object();
    popup.rotationSpeed = 20;
    popup.headerText = AddRibbon(window, Box::At(0, 620, 780, 176), Tone::Violet, "");

    // Built in red, but the colour here is only a start: the first purple animation replaces both
    // sprites.
    const ChestFigure figure(window, {0, -220}, 560, "Red");
    popup.chestGraphic = figure.skeleton;
    popup.chestGraphicCanvasGroup = figure.skeleton->object().Add<Group>();
    AddChestAnimations(figure, "Red", popup.standardIdleAnimations, popup.standardActiveAnimations);
    AddChestAnimations(figure, "Purple", popup.purpleIdleAnimations, popup.purpleActiveAnimations);
    // Inactive until the opening, so the burst of 70 stars does not go off while the popup is
    // being built.
    popup.openingParticle = window.Child("Sparkles", Box::At(40, 110, 0, 0)).SetActive(false);
    popup.openingParticle->Add<Particles>(Particles::Settings{.sprite = Sprites::Load("Effects/Star"),
                                                              .colors = {Rgb(0xFFDF4F), Rgb(0xFFA41B), kWhite},
                                                              .burst = 70,
                                                              .lifetime = {0.6f, 0.88f},
                                                              .speed = {600, 1900},
                                                              .direction = {25, 155},
                                                              .spread = {120, 10},
                                                              .gravity = {0, -1800},
                                                              .drag = 1.5f,
                                                              .size = {36, 80},
                                                              .spin = {-300, 300}});

    // The reward is hidden twice, by being inactive and by a group at zero opacity. It has to be
    // activated and faded in before it can be seen.
    popup.nextGraphic = window.Child("Reward", Box::At(0, 40, 0, 0)).SetActive(false);
    popup.nextGraphicCanvasGroup = popup.nextGraphic->Add<Group>(0.f);
    popup.nextGraphicImage = AddImage(*popup.nextGraphic, Box::Sized(440, 440), Sprites::Plates({}));
    popup.rewardText = AddText(*popup.nextGraphic, Box::At(0, -330, 900, 150), "", Light(120));
    popup.coinSprite = Sprites::Load("Icons/Coin");
    popup.lifeSprite = Sprites::Load("Icons/Heart");
    popup.openButton = AddTextButton(window, Box::At(0, -520, 540, 164), Tone::Green, Term("Open"),
                                     BIND(popup, OnAnimatedButtonTriggered))
                           .object();
    AddPopupMotion(root, window);
}
