/*
 * Builds the row of powerup buttons on the play scene's canvas and wires each one to its powerup
 * component. The controller is added first, because every powerup is appended to its list and the
 * length of that list places the next button. Each button carries both its look and its powerup,
 * and a click goes straight to the powerup. The freeze powerup alone needs more, since it also
 * reaches the clock and the HUD. The tutorial's hand and the blocker go on the panel after the
 * buttons.
 */
#include "Content/Boosters/BoosterBar.h"

#include "Content/Boosters/Definitions.h"
#include "Content/Kit/Widgets.h"
#include "Game/Data/InGameBoosterController.h"
#include "Game/Gameplay/Powerup/InGameBoosters/Burrow.h"
#include "Game/Gameplay/Powerup/InGameBoosters/Magnet.h"
#include "Game/Gameplay/Powerup/InGameBoosters/Shuffle.h"
#include "Game/Gameplay/Powerup/InGameBoosters/TimeFreezerPowerup.h"
#include "Game/Gameplay/Powerup/InGameBoosters/Undo.h"

namespace {

// Centre to centre. Buttons are 172 wide, so 28 is left between them, and five span 4 * 200 + 172
// = 972 of the panel's 1044.
constexpr float kPitch = 200;
constexpr float kRadius = 50;

void AddLook(Button& button, const Sprite& picture) {
    Object& face = *button.face;
    auto& look = button.object().Add<PowerupStatusUI>();
    look.boosterImage = button.image;
    // Both faces are kept here, the gold one the button was made with and a green one of the same
    // radius.
    look.NormalSprite = button.image->sprite;
    look.TutorialSprite = ButtonFace(Tone::Green, kRadius);

    look.iconParent = face.Child("Icon", Box::At(0, kLip / 2, 132, 132));
    look.activeImage = AddImage(*look.iconParent, Box::Fill(), picture).object();
    look.passiveImage = AddImage(*look.iconParent, Box::Fill(4), picture, kWhite.WithAlpha(0.72f)).object();

    look.counterParent = face.Child("Counter", Box::At(Anchor::BottomRight, -16, 24, 0, 0));
    look.countText = AddBadge(*look.counterParent, Anchor::Center, 0, 0, "", 70);
    // The badge is reached through its text, which is what `AddBadge` hands back.
    look.countParent = look.countText->object().Parent();
    look.buyParent = AddPlusBadge(*look.counterParent, Anchor::Center, 0, 0).object();

    // Added to the face after the icon and the counter, so that it covers both.
    look.lockedArea = AddImage(face, Box::Fill(), ButtonFace(Tone::Grey, kRadius)).object();
    AddImage(*look.lockedArea, Box::At(0, 30, 84, 84), "Icons/Lock");
    look.unlockLevelText = AddText(*look.lockedArea, Box::At(0, -38, 152, 46), "", Light(36));
}

template <class Kind> Kind& AddPowerup(InGameBoosterController& bar, Object& row, TokensType kind) {
    // Dereferenced below without a check, so `kind` must have a definition; `TokensType::None` has
    // none.
    const BoosterDefinition definition = Boosters::Of(kind);
    // Counts the buttons already there, so it must run before the `emplace_back` below. Sizes 0 to
    // 4 give -400, -200, 0, 200 and 400, which centres a row of exactly five; another number needs
    // another offset than 2.
    const float x = (float(bar.boosterList.size()) - 2) * kPitch;
    Button& button =
        AddPlainButton(row.Child("Place", Box::At(x, 0, 172, 182)), Box::Fill(), ButtonFace(Tone::Gold, kRadius),
                       Named("ClickedPowerUpButton").As(definition->boosterSprite->name));
    AddLook(button, definition->boosterSprite);
    auto& powerup = button.object().Add<Kind>();
    powerup.boosterType = kind;
    powerup.boosterDataSO = definition;
    button.Bind(BIND(powerup, ClickedPowerUpButton));
    bar.boosterList.emplace_back(powerup);
    return powerup;
}

void SetUpFreeze(TimeFreezerPowerup& freeze, PlayScene& scene) {
    freeze.SpawnPosition = freeze.object();
    freeze.ParticleTarget = scene.clock->Child("FreezeTarget", Box::At(Anchor::Left, 22, 0, 0, 0));
    // One material, shared by the powerup and the frost image, so what the powerup changes in it
    // shows on the image.
    freeze.FreezeMaterial = std::make_shared<Material>();
    Image& frost = AddImage(*scene.hud, Box::Fill(), "BoosterEffects/Frost");
    frost.fit = Image::Fit::Stretch;
    frost.material = freeze.FreezeMaterial;
    // First among the HUD's children, so the rest of the HUD, such as the pre-level banners, is
    // drawn over the frost.
    frost.object().SetSiblingIndex(0);
}

/// Points down at the middle of its parent.
Object& AddHand(Object& parent) {
    Object& hand = parent.Child("TutorialHand").SetActive(false);
    Object& ring = AddImage(hand, Box::At(0, kLip / 2, 300, 300), "Effects/Ring").object();
    Object& finger = AddImage(hand, Box::At(-10, 170, 190, 190), "Icons/Hand").object();
    finger.SetLocalRotation(AngleAxis(180, kForward));
    // In each 0.9 s round the finger bobs once, while the ring grows from 0.6 to full size and
    // fades to nothing, so its jump back to small is not seen as a shrink.
    AddIdleMotion(hand, Clip(0.9f)
                            .Sway(finger, Clip::Channel::Position, {0, 22, 0}, 1, 0.75f)
                            .Scale(ring, {{0, 0.6f}, {0.9f, 1, Ease::OutQuad}})
                            .Fade(ring, {{0, 1}, {0.9f, 0}}));
    return hand;
}

} // namespace

InGameBoosterController& AddBoosterBar(PlayScene& scene) {
    auto& bar = scene.canvas->Add<InGameBoosterController>();
    Object& panel = scene.canvas->Child("BoosterBar", Box::At(Anchor::Bottom, 0, 136, 1044, 218));
    bar.boosterPanel = panel;

    Object& row = panel.Child("Buttons", Box::Fill());
    // The order of these calls is the order of the buttons from left to right, and of
    // `boosterList`.
    AddPowerup<MagnetPowerup>(bar, row, TokensType::Magnet);
    AddPowerup<UndoPowerup>(bar, row, TokensType::Undo);
    AddPowerup<ShufflePowerup>(bar, row, TokensType::Shuffle);
    SetUpFreeze(AddPowerup<TimeFreezerPowerup>(bar, row, TokensType::FreezeTime), scene);
    AddPowerup<BurrowPowerup>(bar, row, TokensType::Burrow);

    bar.tutorialHand = AddHand(panel);
    // Fills the panel and comes after the buttons, so while active it takes the pointer before
    // they can. It starts inactive, which leaves them clickable.
    Image& blocker = AddImage(panel, Box::Fill(), Well(kNavy.WithAlpha(0.6f), kRadius));
    blocker.catchesPointer = true;
    bar.blocker = blocker.object().SetActive(false);
    return bar;
}
