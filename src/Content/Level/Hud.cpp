/*
 * Fills a level's canvas with what the player reads and presses, and ties each piece to the
 * component that drives it. The bar is split in two: its pictures lie on the canvas, while the
 * slots are objects in the world that refer to their pictures. `AddHud` runs the steps and writes
 * the clock, the goal row and the managers into `scene`, where later building steps find them.
 * Goal cards are not made at this point; the game manager gets a function that builds one.
 */
#include "Content/Level/Hud.h"

#include "Content/Kit/Widgets.h"
#include "Content/Level/Field.h"
#include "Engine/Scene/World.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/GameSceneHandler.h"
#include "Game/Gameplay/Layers.h"
#include "Game/Gameplay/LevelNoDisplayer.h"
#include "Game/Gameplay/QuestContainerUI.h"
#include "Game/Gameplay/SlotManager.h"
#include "Game/Gameplay/TimeManager.h"
#include "Game/Gameplay/Utils/TimeCounter/TimeCounterAddons.h"
#include "Game/Tessaline/Core/BackButton.h"

namespace {

// Shared by the clock, the level number and the pause button, so that the top row moves as one.
// The button sits 4 lower.
constexpr float kTopRowY = -84;
// From one slot's centre to the next. A slot's picture is 132 wide, which leaves 12 between
// neighbours.
constexpr float kSlotPitch = 144;

constexpr TimeDataSO kBarTiming{
    .poolToTopMovementTime = 0.13f,
    .poolToTopScaleTime = 0.12f,
    .poolToTopRotateTime = 0.22f,
    .topToSlotMovementTime = 0.13f,
    .topToSlotScaleTime = 0.13f,
    .slotMovementTime = 0.11f,
    .slotMovementDelay = 0.012f,
    .slotJumpHeight = 2.2f,
    .slotColorChangeTime = 0.09f,
    .slotEffectTime = 0.09f,
    .slotMovementOffset = 30,
    .explosionObjectNegativePosition = 0.7f,
    .explosionObjectPositivePosition = 1.6f,
    .explosionSlotOffset = 30,
    .explosionNegativeMoveTime = 0.07f,
    .explosionPositiveMoveTime = 0.1f,
    .explosionMatchTime = 0.13f,
};

// Runs on an object that the caller supplies and turns it into a card. The emblem and the stars
// hang on a spawn point of no size, so both stay centred on it. The count starts empty, and the
// burst waits for a call because `playOnEnable` is off.
void BuildGoalCard(Object& root) {
    root.name = "GoalCard";
    root.SetBox(Box::Sized(168, 226)).Add<Image>(CardFace(Tone::Cream, 30));
    auto& card = root.Add<QuestContainerUI>();
    card.spawnPoint = root.Child("SpawnPoint", Box::At(0, 42, 0, 0));
    card.velloroIcon = AddImage(*card.spawnPoint, Box::Sized(96, 96), "Level/Emblem").object();
    card.objectCount = AddText(root, Box::At(0, -66, 150, 66), "", Ink(62));
    card.starParticle = card.spawnPoint->Add<Particles>(Particles::Settings{.sprite = Sprites::Load("Effects/Star"),
                                                                            .colors = {Rgb(0xFFDF4F), Rgb(0xFFA41B)},
                                                                            .burst = 9,
                                                                            .lifetime = {0.35f, 0.55f},
                                                                            .speed = {420, 700},
                                                                            .drag = 4,
                                                                            .size = {26, 44},
                                                                            .endScale = 0.4f,
                                                                            .spin = {-300, 300},
                                                                            .playOnEnable = false});
}

void AddClock(PlayScene& scene) {
    // Added before the rest of the HUD, so that it lies beneath, and fully transparent until its
    // alpha is raised.
    Image& warning = AddImage(*scene.hud, Box::Fill(), Sprites::Sliced("Level/Alarm", 0.49f, 240), kWhite.WithAlpha(0));

    Object& clock = AddImage(*scene.hud, Box::At(Anchor::Top, 20, kTopRowY, 300, 92), Pill()).object();
    Text& time = AddText(clock, Box::Fill(84, 0, 26, 14), "", {.size = 62});
    const Box gauge = Box::At(Anchor::Bottom, 28, 14, 170, 9);
    AddImage(clock, gauge, Well(kWhite.WithAlpha(0.16f)));
    // The running and the frozen clock share this box. The frozen one starts inactive, so one icon
    // shows at a time.
    const Box icon = Box::At(Anchor::Left, 22, 2, 108, 108);

    auto& counter = clock.Add<TimeCounter>();
    counter.audioSource = clock.Add<AudioSource>();
    counter.audioSource->clip = LoadAudioClip("Loops/ClockTick");
    counter.lowTimeRedImage = warning;
    counter.timeText = time.object();
    clock.Add<TimeCounterDisplayAddon>()._timeText = time;
    // Takes the same box as the pale trough and is added after it, so the green covers the trough.
    clock.Add<TimeCounterProgressbarAddon>()._progressbarImage =
        AddImage(clock, gauge, Well(ShadesOf(Tone::Green).top));

    auto& manager = clock.Add<TimeManager>();
    manager._timeCounter = counter;
    manager._timeIcon = AddImage(clock, icon, "Icons/Clock").object();
    manager._timeFreezeIcon = AddImage(clock, icon, "Level/FrozenClock").object().SetActive(false);
    scene.clock = clock;
    scene.timeManager = manager;
}

Slot& AddSlot(SlotManager& bar, Object& tray, int index) {
    // Index 3 stands in the middle of the tray. Index 0 gives (0 - 3) * 144 = -432, and index 4
    // gives 144.
    Object& visual =
        AddImage(tray, Box::At(float(index - 3) * kSlotPitch, kLip / 2, 132, 140), Well(kWhite, 28), Rgb(0x1F54C4))
            .object();
    AddImage(visual, Box::At(0, -46, 104, 30), Well(kNavy.WithAlpha(0.45f)));

    // The slot is a child of the bar in the world, not of the tray, so moving the tray on the
    // canvas does not move it.
    auto& slot = bar.object().Child("Slot").Add<Slot>();
    slot.m_slotManager = bar;
    slot.m_slotVisual = visual;
    // Sounds count from 1: slot 0 loads "Effects/Note1".
    slot.m_slotAudio = LoadAudioClip(fmt::format("Effects/Note{}", index + 1));
    // The anchor floats above the canvas, which would show it a little high.
    slot.placementPosition = slot.object()
                                 .Child("Placement")
                                 .SetLocalPosition({0, 0, -0.65f * kCameraLean})
                                 .SetLocalRotation(ItemDisplayRotation());
    // The mask holds `Layer::Default` alone. Items on the field are on `Layer::Field`, so they are
    // outside it.
    slot.object().Add<Collider>(Collider::Cuboid{{0.05f, 1, 0.05f}}, true).collidesWith = MaskOf(Layer::Default);
    return slot;
}

void AddBar(PlayScene& scene) {
    Object& tray = AddImage(*scene.hud, Box::At(Anchor::Bottom, 0, 356, 1044, 186), CardFace(Tone::Blue, 46)).object();
    auto& bar = NewObject("Bar").Add<SlotManager>();
    bar.timeData = kBarTiming;
    for (int index = 0; index < SlotManager::kCapacity; ++index)
        bar.slots.emplace_back(AddSlot(bar, tray, index));
    scene.slotManager = bar;
}

} // namespace

// `scene.hud` and `scene.gameManager` must be set before this call, since both are dereferenced.
void AddHud(PlayScene& scene, GameSceneHandler& router) {
    AddClock(scene);
    AddCounter(*scene.hud, Box::At(Anchor::TopLeft, 176, kTopRowY, 284, 76), nullptr, "")
        .object()
        .Add<LevelNoDisplayer>();
    AddIconButton(*scene.hud, Box::At(Anchor::TopRight, -92, kTopRowY - 4, 112, 122), Tone::Blue,
                  Sprites::Load("Icons/Pause"), BIND(router, OpenLeavePopup))
        .object()
        .Add<BackButton>();

    // The row starts empty. The game manager gets it together with the function that makes a card.
    scene.goalRow = AddRow(*scene.hud, Box::Across(Anchor::Top, -272, 226), 22).object();
    scene.gameManager->_questArea = scene.goalRow;
    scene.gameManager->_questContainerUIPrefab = BuildGoalCard;
    AddBar(scene);
}
