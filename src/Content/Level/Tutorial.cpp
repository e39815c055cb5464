/*
 * Builds the first level as usual and lays a guide over it on a canvas of its own. The guide has
 * three phases, each a dark shade with a hole, a message card and a tapping hand. They are made
 * inactive and stored in `TutorialScene`, which gets the level's goal row and clock as well.
 */
#include "Content/Level/Tutorial.h"

#include "Content/Kit/Widgets.h"
#include "Content/Level/Field.h"
#include "Content/Level/PlayScene.h"
#include "Content/Menu/MenuContent.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Canvas.h"
#include "Game/Gameplay/RunLength.h"
#include "Game/Menu/TutorialScene.h"

namespace {

constexpr float kColumnPitch = 1.4f;
// Used for both the pale background and the hole of the first phase, which must match.
constexpr Vec2 kFirstMaskSize{790, 270};

// Open ends at scale 1, where Close begins. With no blending, a state starts at its own first key.
void AddSpring(Object& object) {
    object.Add<Animator>()
        .State("Open", Clip(0.4f).Scale(object, {{0, 0}, {0.4f, 1, Ease::OutBack}}))
        .State("Close", Clip(0.3f).Scale(object, {{0, 1}, {0.3f, 0, Ease::InBack}}))
        .blendSeconds = 0;
}

/// The fingertip is at `tip` from the object that the tutorial moves.
Object& AddHand(Object& parent, Vec2 tip) {
    Object& hand = parent.Child("Hand");
    hand.Add<Group>(0);
    Object& finger = Skeleton::AddBone(hand, "Finger", tip, Sprites::Load("Icons/Hand"), Box::At(12, -96, 200, 200));
    // Both tracks end in the pose they start from, offset 0 and scale 0.94, so the loop has no
    // jump.
    hand.Add<Skeleton>()
        .AddAnimation("Tap", Clip(0.9f)
                                 .Move(finger, {{0, Vec3(0)}, {0.45f, {16, -44, 0}}, {0.9f, Vec3(0), Ease::InQuad}})
                                 .Scale(finger, {{0, 0.94f}, {0.45f, 1.08f}, {0.9f, 0.94f, Ease::InQuad}}))
        .SetAnimation("Tap", true);
    return hand;
}

// Although `phase` is const, its members refer to fields of the tutorial, so the assignments at
// the end reach `TutorialScene`.
void AddPhase(Object& canvas, const TutorialScene::PhaseParts& phase, Vec2 maskSize, const Box& messageBox,
              Caption message, Vec2 fingertip) {
    Object& root = canvas.Child("Phase", Box::Fill()).SetActive(false);
    auto& shade = root.Add<CutOut>();
    shade.color = Rgb(0x080D2E, 0.72f);
    shade.catchesPointer = true;
    // The spring sits on the object that shapes the hole, so its Open and Close states resize the
    // hole.
    shade.hole = root.Child("Mask", Box::Sized(maskSize.x, maskSize.y));
    shade.radius = 56;
    AddSpring(*shade.hole);

    Object& card = AddImage(root, messageBox, CardFace(Tone::Cream, 56)).object();
    AddText(card, Box::Fill(50, 24, 50, 24 + kLip), std::move(message), Ink(60).Wrapped());
    AddSpring(card);
    phase.tutorialObject = root;
    phase.messagePopup = card;
    phase.maskingShapeGO = shade.hole;
    phase.handPhaseGO = AddHand(root, fingertip);
    phase.alpha = shade;
}

void BuildTutorialScene() {
    NewMenuManager(true);
    // Comes first because the guide takes references from the finished level.
    const PlayScene level = BuildPlayScene();
    Object& canvas = NewCanvas("TutorialCanvas", 1);
    auto& tutorial = canvas.Add<TutorialScene>();
    tutorial.canvas = canvas.Get<Canvas>();
    tutorial.questPanel = level.goalRow;
    tutorial.timeCounter = level.clock;

    Object& slots = NewObject("SpawnSlots");
    // The list runs row by row in this order of z, not sorted. Indices 0 to 2 are at z 7.9, 3 to 5
    // at 11.1 and 6 to 8 at 9.75; index 3 is at x -1.4.
    for (const float z : {7.9f, 11.1f, 9.75f})
        for (const float x : {-kColumnPitch, 0.f, kColumnPitch})
            tutorial.spawnSlots.emplace_back(
                slots.Child("Slot").SetPosition({x, 0.7f, z}).SetRotation(ItemDisplayRotation()));

    tutorial.phase1_bg = canvas.Child("Background", Box::Fill()).SetActive(false);
    tutorial.phase1_maskingShapeGOBack =
        AddImage(*tutorial.phase1_bg, Box::Sized(kFirstMaskSize.x, kFirstMaskSize.y), Well(kWhite.WithAlpha(0.1f), 56))
            .object();
    // Over the boosters, which are locked yet: every row of the field is a goal or the one to tap.
    AddPhase(canvas, tutorial.Phase1(), kFirstMaskSize, Box::At(Anchor::Bottom, 0, 135, 880, 230),
             Term("TutorialMatch"), {-105, -40});
    AddPhase(canvas, tutorial.Phase2(), {420, 280}, Box::At(Anchor::Top, 0, -760, 880, 250), Term("TutorialGoals"),
             {-50, -230});
    AddPhase(canvas, tutorial.Phase3(), {390, 140}, Box::At(Anchor::Top, 0, -520, 880, 250), Term("TutorialClock"),
             {70, 60});

    // The buttons are children of the first phase, so that phase must have been added by now.
    for (int i = 0; i < kRunLength; ++i) {
        Button& button = AddPlainButton(*tutorial.phase1_tutorialObject, Box::Sized(240, 260), nullptr,
                                        Named(fmt::format("ClickObject:{}", i)));
        auto& area = button.object().Add<TutorialClickArea>();
        // The area lives on the button's own object, so the button is made with a name and gets
        // its action afterwards.
        button.Bind(BIND(area, ClickObject));
        tutorial.clickAreas.emplace_back(area);
    }
}

} // namespace

void RegisterTutorial() { Scenes::Register("GameSceneTutorial", BuildTutorialScene); }
