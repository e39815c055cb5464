#include "Content/Boot/BootScene.h"

#include "Content/Boosters/Definitions.h"
#include "Content/Catalog.h"
#include "Content/Kit/Widgets.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Engine/Storage/Assets.h"
#include "Engine/Ui/Canvas.h"
#include "Game/Data/LevelDataManager.h"
#include "Game/Menu/CheckTutorialLevel.h"
#include "Game/Menu/EndlessLife.h"
#include "Game/Tessaline/Core/BackgroundMusic.h"
#include "Game/Tessaline/Core/ObjectPool.h"
#include "Game/Tessaline/Core/SoundManager.h"
#include "Game/Tessaline/Game/Common/KestraneManager.h"
#include "Game/TimeTracker/TimeTracker.h"
#include "Game/Utility/FirebaseManager.h"
#include "Game/Utility/IAPHelper.h"

namespace {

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
    effects.Add<ObjectPool>().prefab = [](Object& player) {
        player.Add<AudioSource>();
        player.Add<SoundFx>();
    };
    auto& manager = effects.Add<SoundManager>();
    for (const std::string& name : Assets::List("Sounds/Effects", ".ogg"))
        manager.sounds.push_back(LoadAudioClip("Effects/" + name));

    auto& source = NewObject("BackgroundMusic").Add<AudioSource>();
    source.loop = true;
    source.volume = 0;
    source.object().Add<BackgroundMusic>().sceneMusicClips = {LoadAudioClip("Music/Home"), LoadAudioClip("Music/Menu"),
                                                              LoadAudioClip("Music/Game")};
}

void AddLevelData() {
    auto& table = AddKept<LevelDataManager>("LevelDataManager").dataBoostList;
    table.emplace_back();
    for (int kind = 1; kind <= int(TokensType::Burrow); ++kind)
        table.push_back({TokensType(kind), Boosters::Of(TokensType(kind))->unlockLevel});
}

void BuildBootScene() {
    NewObject("Loader").Add<Loader>().gameManager = BuildRootManager;
    AddSound();
    AddKept<FirebaseManager>("Analytics");
    AddKept<TransitionManager>("TransitionManager");
    AddKept<IAPHelper>("Store");
    AddKept<TimeTracker>("TimeTracker");
    AddKept<EndlessLife>("EndlessLife")._uid = "EndlessLife";
    AddLevelData();
    NewObject("Router").Add<CheckTutorialLevel>().transitionDelay = 0.6f;
    NewObject("Checker").Add<CheckerControl>();

    Object& canvas = NewCanvas("Canvas");
    AddImage(canvas, Box::Fill(), Backdrop(Rgb(0x3FA9FF), Rgb(0xBFE6FF)));
    AddText(canvas, Box::At(0, 200, 900, 260), "Velloro", Light(200));
}

} // namespace

void RegisterBootScene() { Scenes::Register(kFirstScene, BuildBootScene); }
