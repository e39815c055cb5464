/*
 * Checks the shared parts around the game's levels: singletons, render scale, popups, buttons,
 * sound, scene fades, purchases, shortcuts and canvas scaling. ComponentsTest cases build what
 * they need on the bare engine, while FrameworkTest cases run the game's services around a small
 * scene with one counting button. Speaker and Phone take the place of the sound output and the
 * device and record what reaches them. Several cases call Kill and then Enter to see what survives
 * a restart; Enter builds a new scene, so references to objects of the old game must be fetched
 * again.
 */
#include "Content/Kit/Dialog.h"
#include "Engine/Core/Screen.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Services/Device.h"
#include "Engine/Services/Shortcuts.h"
#include "Engine/Ui/Canvas.h"
#include "Game/Gameplay/ObjectForMatch.h"
#include "Game/Gameplay/Utils/Singleton.h"
#include "Game/Gameplay/Utils/SingletonDD.h"
#include "Game/Info/UIInfo.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Core/BackgroundMusic.h"
#include "Game/Tessaline/Core/SoundManager.h"
#include "Game/Tessaline/Core/SpriteSwapper.h"
#include "Game/Tessaline/Core/Transition.h"
#include "Game/Tessaline/Game/Common/KestraneManager.h"
#include "Game/Tessaline/Game/Scenes/GamePlayScene.h"
#include "Game/Tessaline/Game/UI/AdjustCanvasToResolution.h"
#include "Game/Tessaline/Game/UI/BuyCoinsBar.h"
#include "Game/Utility/Developer/BoxColliderScalerEditor.h"
#include "Game/Utility/DynamicRenderScale.h"
#include "Game/Utility/IAPHelper.h"
#include "Game/Utility/LoopingMovement.h"
#include "Support/Fixtures.h"

using testing::ElementsAre;

namespace {

struct Speaker : AudioOutput {
    Voice Play(const Sound& sound, bool /*loop*/, float volume) override {
        // Sounds played at zero volume are left out, so the list holds what could be heard, in
        // order and with repeats.
        if (volume > 0)
            heard.push_back(sound.name);
        return 0;
    }
    void SetVolume(Voice /*voice*/, float /*volume*/) override {}
    void Stop(Voice /*voice*/) override {}

    std::vector<std::string> heard;
};

struct Phone : Device {
    void Vibrate(Haptic /*kind*/) override { ++vibrations; }
    void OpenWebPage(const std::string& /*address*/) override {}
    void RequestStoreReview() override {}
    std::string RegionCode() const override { return ""; }

    int vibrations = 0;
};

using ComponentsTest = EngineTest;

/// The game's services, around a scene that holds one button in its middle.
struct FrameworkTest : GameTest {
    FrameworkTest() {
        // The profile is written here and not in Enter, so that a test calling Enter after Kill
        // goes on with the data the ended game saved.
        GivenProfile();
        Enter();
    }

    void Enter() {
        Start();
        // Registered on each start. The callback also renews scene and button, which would
        // otherwise refer to the ended game, while clicks keeps its count.
        Scenes::Register("Plain", [this] {
            scene = NewObject("Scene").Add<GamePlayScene>();
            scene->canvas = NewCanvas("Canvas");
            button = AddButton(*scene->canvas, Box::Sized(200, 200), nullptr, {"Count", *scene, [this] { ++clicks; }});
        });
        Scenes::Load("Plain");
        Play("wait 0.2");
    }
    void TapButton(double pause) {
        // The middle of a 540 by 960 screen, where the button lies. A popup on top receives the
        // tap instead.
        game->Tap({270, 480});
        game->Wait(pause);
    }

    Ref<BaseScene> scene;
    Ref<AnimatedButton> button;
    int clicks = 0;
};

struct OfScene : Singleton<OfScene> {};
struct OnDemand : SingletonDD<OnDemand> {};
struct Kept : Orvenne::Singleton<Kept> {
    Kept() { dontDestroyOnLoad = true; }
    // Logged so that the test can count how many of the created instances were really woken.
    void AwakeSingleton() override { Log::Info("Kept woke"); }
};

} // namespace

TEST_F(ComponentsTest, EachKindOfSingletonKeepsOneInstance) {
    Scenes::Register("Twins", [] {
        // Two objects carry the same singletons, so each load of the scene produces a duplicate of
        // both kinds.
        for (const char* name : {"First", "Second"}) {
            NewObject(name).Add<OfScene>();
            NewObject(name).Add<Kept>();
        }
    });
    application->Launch("Twins");
    const auto ofScene = OfScene::Instance();
    const auto onDemand = OnDemand::Instance();
    Scenes::Load("Twins");
    Frames(2);
    // The reference from the first load is dead, as that instance went with its scene. The new one
    // is again from the object created first.
    EXPECT_FALSE(ofScene);
    EXPECT_EQ(OfScene::Instance()->object().name, "First");
    EXPECT_THAT(FindAll<OfScene>(), ElementsAre(OfScene::Instance()));
    EXPECT_THAT(FindAll<Kept>(), ElementsAre(Kept::Instance()));
    // Two loads create four of them. The first survives the scene change, so the later three must
    // be discarded without waking.
    EXPECT_EQ(Logged("Kept woke"), 1);
    EXPECT_TRUE(onDemand && onDemand == OnDemand::Instance());
    application->Quit();
    // Asking again after the quit must not create a new instance, although asking is what created
    // the first.
    EXPECT_FALSE(OnDemand::Instance());
}

TEST_F(ComponentsTest, RenderScaleFollowsTheFrameRateWithinItsBounds) {
    NewObject("Scale").Add<DynamicRenderScale>();
    application->Step(0);
    struct Stretch {
        int rate;
        double seconds;
        float scale;
    };
    // The stretches build on one another, as the scale is carried over. From 1, 50 frames a second
    // lower it to 0.95 and 58 bring it back to 1; long runs at 20 and 80 stop at the bounds 0.5
    // and 1.5; 64 returns it to 1.
    for (const auto [rate, seconds, scale] :
         {Stretch{50, 2.1, 0.95f}, {58, 2.1, 1}, {20, 30, 0.5f}, {80, 50, 1.5f}, {64, 4.1, 1}}) {
        for (int frame = 0; frame < rate * seconds; ++frame)
            application->Step(1.0 / rate);
        EXPECT_FLOAT_EQ(Screen::Get().renderScale, scale) << rate;
    }
}

TEST_F(ComponentsTest, CoinsAreShortened) {
    // The unit is chosen before rounding: 999999 is still below a million, so it becomes "1000K"
    // and not "1M". A fraction is shown when there is one, as in "1.5K".
    for (const auto& [coins, text] :
         {std::pair{999, "999"}, {1000, "1K"}, {1500, "1.5K"}, {999999, "1000K"}, {2000000, "2M"}})
        EXPECT_EQ(BuyCoinsBar::FormatCoins(coins), text);
}

TEST_F(FrameworkTest, PopupsCloseInAnyOrderAndOnlyOnceAndBlockTheSceneUntilThen) {
    ExpectError("Popups/Missing");
    UIInfo::Show(*scene, "Lower", true);
    // A popup that cannot be loaded logs an error and leaves no entry behind, so just two are
    // counted below.
    scene->OpenPopup("Popups/Missing", nullptr, true, false);
    UIInfo::Show(*scene, "Upper");
    // A copy, so the two indexes keep their meaning while the scene's own list changes.
    const auto opened = scene->currentPopups();
    ASSERT_EQ(opened.size(), 2);
    // The lower one is closed first, and twice. The second call must have no effect, above all not
    // on the upper popup.
    opened[0].popup->Close();
    opened[0].popup->Close();
    Play("wait 0.6");
    EXPECT_FALSE(opened[0].popup || opened[0].panel);
    EXPECT_TRUE(opened[1].panel && Shows("Upper"));
    // The upper popup still covers the scene, so the button in the middle does not get this tap.
    TapButton(0.6);
    EXPECT_EQ(clicks, 0);

    Play("press OnCloseButtonPressed\nwait 0.6\npress Count");
    EXPECT_EQ(clicks, 1);
    // Just the button is left: the panels of both popups have gone from the canvas.
    EXPECT_EQ(scene->canvas->Children().size(), 1);
}

TEST_F(FrameworkTest, ButtonDropsQuickRepeatsAndItsBlockEndsWhenHidden) {
    const Phone& phone = Services::Provide<Device, Phone>();
    const Speaker& speaker = Services::Provide<AudioOutput, Speaker>();
    TapButton(0);
    // A click is carried out a moment after the tap, not within it.
    EXPECT_EQ(clicks, 0);
    game->Wait(0.3);
    // About 0.3 seconds after the first tap the button is still blocked, so this one is dropped
    // along with its sound and vibration.
    TapButton(0.3);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(speaker.heard, ElementsAre("Button"));

    Player::ins().Settings.SetVibration(0);
    TapButton(0.15);
    // Hiding the button ends the block at once. Without that, the tap 0.15 seconds after the last
    // would be dropped and the count would stay at 2.
    button->object().SetActive(false).SetActive(true);
    TapButton(0.15);
    EXPECT_EQ(clicks, 3);
    // The one vibration dates from the first click, before the setting was switched off.
    EXPECT_EQ(phone.vibrations, 1);
}

TEST_F(FrameworkTest, EffectsDropAnImmediateRepeatFollowTheSwitchAndReuseTheirPlayers) {
    const Speaker& speaker = Services::Provide<AudioOutput, Speaker>();
    SoundManager& sound = *SoundManager::instance;
    ExpectError("Gerekli Ses Yok :Kazoo");
    // The second "Button" directly repeats the first and is dropped. The last one is heard,
    // although no time has passed, because "Match" came between; "Kazoo" has no sound and logs an
    // error.
    for (const char* name : {"Button", "Button", "Match", "Kazoo", "Button"})
        sound.PlaySound(name);
    Play("wait 3");
    sound.PlaySound("Button");
    SoundManager::SetSoundEnabled(false);
    sound.PlaySound("Match");
    EXPECT_THAT(speaker.heard, ElementsAre("Button", "Match", "Button", "Button"));
    // The first burst needed three players. The sound after the wait uses one of them again
    // instead of adding a fourth.
    EXPECT_EQ(sound.object().Children().size(), 3);
}

TEST_F(FrameworkTest, MusicEndsOnTheLastScenesTuneAndStaysOffAcrossARestart) {
    BackgroundMusic& music = *BackgroundMusic::instance;
    // The scenes change faster than the music settles, hence the longer wait below. "Plain" has no
    // tune of its own, so the one of "GameScene" plays on.
    for (const char* sceneName : {"MenuScene", "HomeScene", "GameScene", "Plain"}) {
        music.UpdateMusic(sceneName);
        Play("wait 1");
    }
    Play("wait 2");
    EXPECT_EQ(music.audioSource->clip->name, "Game");
    EXPECT_FLOAT_EQ(music.audioSource->volume, 0.1f);

    SoundManager::SetMusicEnabled(false);
    Kill();
    Enter();
    // Fetched anew, as the reference above belongs to the game that was ended.
    EXPECT_TRUE(BackgroundMusic::instance->audioSource->mute);
}

TEST_F(FrameworkTest, FadeLoadsUnderFullCoverAndIgnoresASecondRequest) {
    Scenes::Register("Next", [] {});
    Transition::LoadLevel("Next", 1, kBlack);
    Play("wait 0.2");
    // Asked for while the first fade is running. It must be ignored, not queued, so "Next" is
    // still the current scene at the end.
    Transition::LoadLevel("MenuScene", 1, kBlack);
    Play("until scene Next");
    // The scene changes at the moment the cover is fully opaque, so the change itself is not
    // visible. The cover outlives the old scene and removes itself after fading out.
    EXPECT_EQ(FindFirst<Transition>()->object().Get<Image>()->color.a, 1);
    Play("wait 0.6");
    EXPECT_EQ(Scenes::Current(), "Next");
    EXPECT_FALSE(FindObject("TransitionCanvas"));
}

TEST_F(FrameworkTest, PurchaseThatNoScreenGrantsWaitsAcrossRestartsAndIsGrantedAndReportedOnce) {
    // The first purchase is cancelled and the second is paid for, but no screen sells either at
    // that time, so the second stays owed.
    IAPHelper::Buy("velloro_deal1");
    Play("press StoreCancel\nwait 0.1");
    IAPHelper::Buy("velloro_deal2");
    Play("press StoreConfirm\nwait 0.1");
    std::vector<std::string> granted;
    const auto grant = [&granted](const std::string& id) { granted.push_back(id); };
    // The first round grants the purchase to the earlier of two sellers. The second round shows
    // that it is no longer owed after a restart; the list, kept across both, still holds one
    // entry.
    for (int launch = 0; launch < 2; ++launch) {
        Kill();
        Enter();
        IAPHelper::Instance()->Sell(*scene, {"velloro_deal1", "velloro_deal2"}, grant);
        IAPHelper::Instance()->Sell(*scene, {"velloro_deal2"}, grant);
        Play("wait 0.1");
        EXPECT_THAT(granted, ElementsAre("velloro_deal2"));
    }
    EXPECT_EQ(Logged("Analytics: ProductBought"), 1);
}

TEST_F(FrameworkTest, AGrantThatThrowsHalfwayLeavesNothingAndIsMadeOnceLater) {
    ExpectError("halfway");
    IAPHelper::Buy("velloro_deal2");
    Play("press StoreConfirm\nwait 0.1");
    const int coins = Player::ins().playerProperties.coin;
    const std::string saved = ReadFile("saveData.json");
    // The first call throws and later ones do not. The coins are added before the throw, so there
    // is a change to take back.
    int throws = 1;
    const auto grant = [&throws](const std::string&) {
        Player::ins().playerProperties.AddCoin(100);
        if (throws-- > 0)
            throw std::runtime_error("Stopped halfway");
    };
    IAPHelper::Instance()->Sell(*scene, {"velloro_deal2"}, grant);
    Play("wait 0.1");
    // Both the live player and the file must be as before, or the coins would be counted twice
    // when the grant is repeated.
    EXPECT_EQ(Player::ins().playerProperties.coin, coins);
    EXPECT_EQ(ReadFile("saveData.json"), saved);
    // Owed still, to the next screen that sells it, and granted there once for good.
    for (int launch = 0; launch < 2; ++launch) {
        // The first round pays out the 100 coins. The second runs after a restart, where the same
        // total shows that they were saved and not granted again.
        IAPHelper::Instance()->Sell(*scene, {"velloro_deal2"}, grant);
        Play("wait 0.1");
        EXPECT_EQ(Player::ins().playerProperties.coin, coins + 100);
        Kill();
        Enter();
    }
}

TEST_F(FrameworkTest, OnlyTheHelpShortcutOpensAPageAndOnlyWebAddressesAreOpened) {
    Services::Get<Shortcuts>().onClicked.Raise("duty-free-id");
    ExpectError("Refused to open");
    // A file scheme, a text without a scheme and an address containing a space are each refused
    // with an error, and no page is logged.
    for (const char* address : {"file:///etc/passwd", "--help", "https://a.example/ b"})
        Services::Get<Device>().OpenWebPage(address);
    EXPECT_EQ(Logged("Web page: "), 0);

    Kill();
    // Set between Kill and Enter, because the shortcut belongs to the launch.
    options.services.shortcut = "any-issues-id";
    Enter();
    EXPECT_EQ(Logged("/Contact"), 1);
}

TEST_F(FrameworkTest, CanvasTakesTheFirstScalingThatFitsTheScreen) {
    GameConfiguration& config = KestraneManager::instance->gameConfig;
    config.defaultCanvasScalingMatch = 0.25f;
    const auto match = [] {
        return NewCanvas("Adjusted").Add<AdjustCanvasToResolution>().object().Get<Canvas>()->matchWidthOrHeight;
    };
    // This entry asks for a taller screen than there is, so the default of 0.25 applies. In the
    // next list the second and third entries both fit, and the earlier one decides: 0.5, not 1.
    config.resolutionOverrides = {{"Tall", 540, 1200, 0, 1}};
    EXPECT_EQ(match(), 0.25f);
    config.resolutionOverrides = {{"Tall", 540, 1200, 0, 1}, {"First", 540, 960, 0, 0.5f}, {"Second", 540, 960, 0, 1}};
    EXPECT_EQ(match(), 0.5f);
}

TEST_F(FrameworkTest, ADecorationSwapsItsSpriteAndMovesToAndFro) {
    auto& image = scene->canvas->Child("Decoration", Box::At(40, 0, 100, 100)).Add<Image>();
    auto& swapper = image.object().Add<SpriteSwapper>();
    swapper.enabledSprite = Sprites::Load("Flags/DE");
    swapper.disabledSprite = Sprites::Load("Flags/FR");
    // The first swap leads to the enabled sprite, so the component starts out as disabled.
    for (const Sprite& expected : {swapper.enabledSprite, swapper.disabledSprite, swapper.enabledSprite}) {
        swapper.SwapSprite();
        EXPECT_EQ(image.sprite, expected);
    }

    image.object().Add<LoopingMovement>();
    // It moves 100 units to one side of its starting point and back, one second each way. The
    // tolerance of 4 allows for the length of a frame.
    for (const float expected : {140, 40, 140}) {
        Play("wait 1");
        EXPECT_NEAR(image.object().LocalPosition().x, expected, 4);
    }
}

TEST_F(FrameworkTest, ScalerFitsAnItemsLongestSideToTheReference) {
    auto& scaler = NewObject("Scaler").Add<BoxColliderScalerEditor>();
    scaler.referenceCollider = scaler.object().Add<Collider>(Collider::Cuboid{Vec3(3)}, true);
    Object& item = Instantiate(Templates::Find("Items/Home/Pencil"));
    scaler.prefabs = {item};
    scaler.ScalePrefabs();
    // The rotation is removed before measuring, as bounds along the world's axes grow when a box
    // is turned. Extents are half sizes, hence the factor 2.
    const Vec3 size =
        item.GetBelow<Collider>()->object().SetRotation(kNoRotation).Get<Collider>()->WorldBounds().extents * 2.f;
    EXPECT_NEAR(std::max({size.x, size.y, size.z}), 3, 0.1);
    // The item keeps its scale in a second place, which must agree with the transform after
    // scaling.
    EXPECT_EQ(item.GetBelow<ObjectForMatch>()->scaleValue, item.LocalScale());
}
