/*
 * Sets up the first scene: sound, the services that later scenes rely on, the platform helpers,
 * the table of unlock levels, and at last the router, the checker and the loading screen. Services
 * come before the router, so they are there when it chooses where to go. Those made through
 * `AddKept` ask to outlive the scene with a flag of their own, and the helpers are kept as one
 * object. The root manager is only handed to the loader as a builder.
 */
#include "Content/Boot/BootScene.h"

#include "Content/Boosters/Definitions.h"
#include "Content/Boot/LoadingScreen.h"
#include "Content/Catalog.h"
#include "Content/Common/ServiceSettings.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Engine/Storage/Assets.h"
#include "Game/Data/LevelDataManager.h"
#include "Game/Menu/CheckTutorialLevel.h"
#include "Game/Menu/EndlessLife.h"
#include "Game/Tessaline/Core/BackgroundMusic.h"
#include "Game/Tessaline/Core/ObjectPool.h"
#include "Game/Tessaline/Core/SetFps.h"
#include "Game/Tessaline/Core/SoundManager.h"
#include "Game/Tessaline/Game/Common/KestraneManager.h"
#include "Game/TimeTracker/TimeTracker.h"
#include "Game/Utility/AppShortcutsHelper.h"
#include "Game/Utility/DynamicRenderScale.h"
#include "Game/Utility/FirebaseManager.h"
#include "Game/Utility/IAPHelper.h"
#include "Game/Utility/InitialOneSignalHelper.h"

namespace {

// For any component with a `dontDestroyOnLoad` field. The flag is set after `Add` returns, so the
// component can act on it only in a later step.
template <class T> T& AddKept(const std::string& name) {
    auto& service = NewObject(name).Add<T>();
    service.dontDestroyOnLoad = true;
    return service;
}

void BuildRootManager(Object& root) {
    root.name = "KestraneManager";
    root.Add<KestraneManager>();
    root.Add<LivesSystem>();
    root.Add<CoinsSystem>();
}

void AddSound() {
    Object& effects = NewObject("SoundManager");
    // Each pooled player is an object with its own audio source, so several sounds can overlap.
    effects.Add<ObjectPool>().prefab = [](Object& player) {
        player.Add<AudioSource>();
        player.Add<SoundFx>();
    };
    auto& manager = effects.Add<SoundManager>();
    // Takes whatever the folder holds, so a new effect needs its file and no change here.
    for (const std::string& name : Assets::List("Sounds/Effects", ".ogg"))
        manager.sounds.push_back(LoadAudioClip("Effects/" + name));

    auto& source = NewObject("BackgroundMusic").Add<AudioSource>();
    source.loop = true;
    // Silent at first; the volume has to be raised before any music is heard.
    source.volume = 0;
    source.object().Add<BackgroundMusic>().sceneMusicClips = {LoadAudioClip("Music/Home"), LoadAudioClip("Music/Menu"),
                                                              LoadAudioClip("Music/Game")};
}

void AddLevelData() {
    auto& table = AddKept<LevelDataManager>("LevelDataManager").dataBoostList;
    // A blank row for `TokensType::None`, so that a kind's number is also its index: row 1 is
    // SuperLightning at level 7, row 8 is Burrow at level 30.
    table.emplace_back();
    // Each kind up to Burrow needs a definition, since the result of `Of` is used unchecked. A
    // kind added after Burrow needs this bound moved.
    for (int kind = 1; kind <= int(TokensType::Burrow); ++kind)
        table.push_back({TokensType(kind), Boosters::Of(TokensType(kind))->unlockLevel});
}

void AddPlatformHelpers() {
    const ServiceSettings settings = ServiceSettings::Load();
    // Kept, since a shortcut can be clicked and the permission answered long after the boot.
    Object& helpers = NewObject("PlatformHelpers");
    // Covers all four helpers, since they share the object.
    helpers.KeepAcrossScenes();
    helpers.Add<InitialOneSignalHelper>().applicationId = settings.pushApplicationId;
    helpers.Add<AppShortcutsHelper>().contactPage = settings.contactPage;
    helpers.Add<SetFps>();
    helpers.Add<DynamicRenderScale>();
}

void BuildBootScene() {
    NewObject("Loader").Add<Loader>().gameManager = BuildRootManager;
    AddSound();
    AddKept<FirebaseManager>("Analytics");
    AddKept<TransitionManager>("TransitionManager");
    AddKept<IAPHelper>("Store");
    AddKept<TimeTracker>("TimeTracker");
    AddKept<EndlessLife>("EndlessLife")._uid = "EndlessLife";
    AddPlatformHelpers();
    AddLevelData();
    NewObject("Router").Add<CheckTutorialLevel>().transitionDelay = 0.6f;
    NewObject("Checker").Add<CheckerControl>();
    BuildLoadingScreen();
}

} // namespace

// Only stores the builder; the scene is built when it is loaded by this name.
void RegisterBootScene() { Scenes::Register(kFirstScene, BuildBootScene); }
