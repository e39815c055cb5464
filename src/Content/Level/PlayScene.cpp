/*
 * Puts a level together from the parts that other features build, and registers it with its items,
 * popups and tutorial. One `PlayScene` value is passed from step to step: each step reads the
 * references set so far and adds its own, so the order of the calls matters. The tutorial calls
 * the same function and builds on the result.
 */
#include "Content/Level/PlayScene.h"

#include "Content/Boosters/Boosters.h"
#include "Content/Creatures/Creatures.h"
#include "Content/Level/Field.h"
#include "Content/Level/Hud.h"
#include "Content/Level/Items.h"
#include "Content/Level/LevelPopups.h"
#include "Content/Level/Tutorial.h"
#include "Engine/Render/Particles.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Canvas.h"
#include "Game/Data/PrefabLoader.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/GameSceneHandler.h"
#include "Game/Gameplay/ParticleManager.h"
#include "Game/Gameplay/TaskModule/StartGameTask.h"

namespace {

// Three emitters, each a child named after its picture, make up one burst. The particle manager
// gets this function as its explosion.
void BuildMergeBurst(Object& root) {
    root.name = "MergeBurst";
    root.Add<Overlay>();
    const auto emit = [&root](const std::string& picture, Particles::Settings settings) {
        settings.sprite = Sprites::Load(picture);
        root.Child(picture).Add<Particles>(std::move(settings));
    };
    emit("Effects/Glow", {.colors = {Rgb(0xFFF3B0)},
                          .burst = 1,
                          .lifetime = {0.3f, 0.3f},
                          .size = {1.6f, 1.6f},
                          .endScale = 1.6f,
                          .fadeFrom = 0.1f,
                          .additive = true});
    // The ring starts 0.6 wide and grows by the factor 3.6, to 2.16, within 0.32 s.
    emit("Effects/Ring",
         {.burst = 1, .lifetime = {0.32f, 0.32f}, .size = {0.6f, 0.6f}, .endScale = 3.6f, .fadeFrom = 0.3f});
    emit("Effects/Star", {.colors = {Rgb(0xFFDF4F), Rgb(0xFFA41B), Rgb(0xFF7A9B), Rgb(0x8BE8FF), kWhite},
                          .burst = 16,
                          .lifetime = {0.45f, 0.8f},
                          .speed = {3, 7},
                          .gravity = {0, -5},
                          .drag = 4.5f,
                          .size = {0.18f, 0.38f},
                          .endScale = 0.4f,
                          .spin = {-360, 360}});
}

} // namespace

PlayScene BuildPlayScene() {
    PlayScene scene;
    Object& managers = NewObject("Managers");
    managers.Add<PrefabLoader>();
    scene.particles = managers.Child("Particles").Add<ParticleManager>();
    scene.particles->particlePool.explosionParticle = BuildMergeBurst;

    scene.canvas = NewCanvas("Canvas");
    scene.hud = scene.canvas->Child("Hud", Box::Fill());
    auto& router = managers.Add<GameSceneHandler>();
    router.canvas = scene.canvas;
    // Quitting costs a life while an object named "GameScene" is active.
    router.lifeAtStake = NewObject(Scenes::Current());

    scene.gameManager = managers.Add<GameManager>();
    scene.gameManager->_spawnArea = AddField();
    // Needs the HUD object and the game manager from above, and supplies the time manager that the
    // next lines pass on.
    AddHud(scene, router);
    scene.gameManager->_timeManager = scene.timeManager;

    // The game manager and `scene` share one task list, so a later step can change the start
    // through `scene.startTasks`.
    scene.startTasks = scene.gameManager->gameStartSequence = managers.Add<TaskFlowManager>();
    auto& startClock = managers.Add<StartGameTask>();
    startClock._timeManager = scene.timeManager;
    scene.startTasks->taskList = {startClock};

    AddBoosters(scene);

    AddCreatures(scene);

    // Added after the HUD, so that lifted objects show above it; popups come later still and cover
    // both.
    scene.canvas->Child("LiftedObjects").Add<OverlayLayer>();
    return scene;
}

void RegisterLevel() {
    Scenes::Register("GameScene", BuildPlayScene);
    RegisterTutorial();
    RegisterItems();
    RegisterLevelPopups();
}
