/*
 * Gathers all that the boosters need in a play scene: the components behind the powerups' effects,
 * the boosters picked before a level, and the two start tasks that run them. `AddBoosters` puts
 * these on one "Boosters" object, while banners and buttons go to the scene's HUD and canvas. The
 * scene's managers, particles, clock, HUD and start tasks must exist by then, since they are read
 * and linked at once. Most effects are handed over as builder functions, so nothing of them is
 * built until they are needed. The tutorial popup is apart from this and is registered as a
 * template.
 */
#include "Content/Boosters/Boosters.h"

#include "Content/Boosters/BoosterBar.h"
#include "Content/Boosters/Definitions.h"
#include "Content/Boosters/Digger.h"
#include "Content/Boosters/Effects.h"
#include "Content/Kit/Dialog.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Game/Data/InGameBoosterController.h"
#include "Game/Gameplay/GameScenePopups/TutorialPopup.h"
#include "Game/Gameplay/Layers.h"
#include "Game/Gameplay/ParticleManager.h"
#include "Game/Gameplay/Powerup/InGameBoosters/Burrow.h"
#include "Game/Gameplay/Powerup/InGameBoosters/Magnet.h"
#include "Game/Gameplay/Powerup/InGameBoosters/Shuffle.h"
#include "Game/Gameplay/Powerup/InGameBoosters/Undo.h"
#include "Game/Gameplay/PreBoosterManager.h"
#include "Game/Gameplay/TaskModule/PreboosterControlTask.h"
#include "Game/Gameplay/TaskModule/TutorialControlTask.h"

namespace {

// The volume and both ends of the wind are children of the same object, so their positions can be
// compared. The wind blows at height 4, diagonally across the volume's centre line, from x -2.1, z
// 7.4 to x 5, z 11.6.
void AddShuffle(Object& boosters) {
    Object& volume = boosters.Child("ShuffleVolume").SetLocalPosition({0, 2.05f, 9.3f});
    auto& shuffle = volume.Add<ShuffleEffect>();
    shuffle.shuffleTrigger = volume.Add<Collider>(Collider::Cuboid{{4.4f, 4, 4.6f}}, true);
    // The complement of two layers: everything but creatures and walls can meet the trigger.
    shuffle.shuffleTrigger->collidesWith = ~(MaskOf(Layer::Creatures) | MaskOf(Layer::Walls));
    shuffle.windStartPosition = boosters.Child("WindStart").SetLocalPosition({-2.1f, 4, 7.4f});
    shuffle.windEndPosition = boosters.Child("WindEnd").SetLocalPosition({5, 4, 11.6f});
}

void AddPowerupEffects(Object& boosters, PlayScene& scene) {
    boosters.Add<MagnetEffect>();
    boosters.Add<UndoEffect>()._slotManager = scene.slotManager;
    AddShuffle(boosters);
    auto& burrow = boosters.Add<BurrowEffect>();
    burrow.slotManager = scene.slotManager;
    burrow._gameManager = scene.gameManager;
    burrow.burrowPrefab = BuildDigger;
    // The pool gets the functions themselves, not finished objects.
    scene.particles->particlePool.shuffleWindParticle = BuildWhirlwind;
    scene.particles->particlePool.timeFreezerTrailParticle = BuildFreezeTrail;
}

Object& AddBanner(Object& hud, Tone tone) {
    // Inactive from the start, with a box of no size that serves only as the centre for its parts.
    Object& banner = hud.Child("Banner", Box::At(0, 120, 0, 0)).SetActive(false);
    AddRays(banner, Box::Sized(900, 900), kWhite.WithAlpha(0.75f));
    const Shades gold = ShadesOf(Tone::Gold);
    const Shades cream = ShadesOf(Tone::Cream);
    // Each gold plate gives up `kLip` at one end, so both stay 460 square and round at radius 230,
    // with the lip showing below. The cream plate is inset by 26 on each side, which makes it 408
    // square.
    AddImage(banner, Box::Sized(460, 460 + kLip),
             Sprites::Plates({{gold.lip, 230, {0, kLip, 0, 0}},
                              {{gold.top, gold.bottom}, 230, {0, 0, 0, kLip}},
                              {{cream.top, cream.bottom}, 230, {26, 26, 26, 26 + kLip}}}));
    auto& look = banner.Add<PreBoosterUI>();
    // Picture and ribbon start empty, as only the tone is known here.
    look.boosterImage = banner.Child("Picture", Box::At(0, 16, 310, 310)).Add<Image>();
    look.headerText = AddRibbon(banner, Box::At(0, -250, 760, 164), tone, "");
    return banner;
}

// Puts the booster on the manager's own object and gives it a banner of its own. The concrete type
// is returned so that the caller can set the fields that only this kind has.
template <class Kind> Kind& AddPreBooster(PreBoosterManager& manager, PlayScene& scene, TokensType kind, Tone tone) {
    auto& booster = manager.object().Add<Kind>();
    booster.boosterType = kind;
    booster.boosterDataSO = Boosters::Of(kind);
    booster.preboosterPanel = AddBanner(*scene.hud, tone);
    manager.preBoosters.emplace_back(booster);
    return booster;
}

// Each booster is linked to the manager it works on and to the builder of its effect.
// `preBoosters` keeps the order of these calls.
PreBoosterManager& AddPreBoosters(Object& boosters, PlayScene& scene) {
    auto& manager = boosters.Add<PreBoosterManager>();
    auto& lightning = AddPreBooster<SuperLightningBooster>(manager, scene, TokensType::SuperLightning, Tone::Violet);
    lightning._gameManager = scene.gameManager;
    lightning.lightningEffect = BuildLightningStrike;
    auto& extraTime = AddPreBooster<ExtraTimeBooster>(manager, scene, TokensType::ExtraTime, Tone::Green);
    extraTime._timeManager = scene.timeManager;
    extraTime.bonusEffect = BuildTimeBonus;
    AddPreBooster<LaserBooster>(manager, scene, TokensType::Laser, Tone::Red).laserEffect = BuildLaserStrike;
    return manager;
}

void BuildTutorialPopup(Object& root) {
    auto& popup = root.SetBox(Box::Fill()).Add<TutorialPopup>();
    // With no animator of its own the popup goes at once, and hides nothing of the powerup at work.
    Dialog dialog(root.Child("Dialog"), "", Tone::Violet);
    dialog.Window().SetAnchoredPosition({0, 80});
    Object& stage = dialog.Row(300);
    AddRays(stage, Box::Sized(420, 420), ShadesOf(Tone::Gold).top);
    // Title, picture and message are made blank and handed to the popup, so one template serves
    // every powerup. Only the footer's text is fixed.
    popup.headerText = dialog.Title();
    popup.boosterImage = stage.Child("Picture", Box::Sized(280, 280)).Add<Image>();
    popup.descriptionText = dialog.AddMessage("", 190);
    AddText(dialog.Footer(80), Box::Fill(), Term("BoosterTryIt"), Light(48, Tone::Blue));
}

} // namespace

void AddBoosters(PlayScene& scene) {
    Object& boosters = NewObject("Boosters");
    AddPowerupEffects(boosters, scene);
    auto& playPicks = boosters.Add<PreboosterControlTask>();
    // The boosters are all in the manager before the task that uses it is put in the list.
    playPicks._preBoosterManager = AddPreBoosters(boosters, scene);
    auto& teach = boosters.Add<TutorialControlTask>();
    teach.tutorialController = AddBoosterBar(scene);

    // Order matters here: the picks go before whatever the list holds and the tutorial after it,
    // so a list of {clock} becomes {picks, clock, tutorial}.
    auto& tasks = scene.startTasks->taskList;
    tasks.emplace(tasks.begin(), playPicks);
    tasks.emplace_back(teach);
}

// Stores the builder under its name; the popup is built when a template of that name is asked for.
void RegisterBoosterTutorial() { Templates::Register("Popups/TutorialPopup", BuildTutorialPopup); }
