/*
 * Writes the menu's choreography as named lists of steps for one SequenceManager. A step is a list
 * of calls that ends by telling the runner to go on, at once or after a delay. The road trip and
 * the HUD must be complete beforehand, since their parts are bound here and some of their values
 * are read on the spot.
 */
#include "Content/Menu/MenuSequences.h"

#include "Content/Menu/Car.h"
#include "Engine/Scene/World.h"
#include "Game/Menu/SequenceManager.h"
#include "Game/Menu/UI/UILevelLocation.h"

// Outside the drive a step holds the runner only briefly, since a level's start waits behind it.
void BuildMenuSequences(const MenuParts& parts, const RoadTrip& trip, UIFaderController& faders) {
    auto& runner = NewObject("SequenceManager").Add<SequenceManager>();
    MenuScene& scene = *parts.scene;
    RoadManager& road = *trip.road;
    FillObjectSpawner& spawner = *trip.spawner;
    UIFader& curtain = *trip.curtain;
    UILevelLocation& location = *faders.levelLocationPanel->object().Get<UILevelLocation>();

    // Appends the completing call itself, so callers list just the work. A step put together
    // without this helper has to end with such a call, or the runner would stay on it.
    const auto step = [&](const char* name, std::vector<Action> calls, float seconds = 0) {
        calls.push_back(seconds > 0 ? BIND(runner, CompleteCurrentActionWithDelay, seconds)
                                    : BIND(runner, CompleteAction));
        return SequenceAction{name, std::move(calls)};
    };
    const auto controls = [&](bool shown) {
        return step("Controls", {BIND(faders, Fade_PlayButton, shown), BIND(faders, Fade_ShopButton, shown),
                                 BIND(faders, Fade_LeaderboardButton, shown), BIND(faders, Fade_SettingsButton, shown),
                                 BIND(faders, Fade_LevelLocalizationPanel, shown),
                                 BIND(faders, Fade_LockEventPanel, shown), BIND(faders, Fade_RoadSign, shown)});
    };
    const auto add = [&](const char* name, std::vector<SequenceAction> steps) {
        runner.sequences.push_back({name, std::move(steps)});
    };
    const SequenceAction openSuitcase =
        step("Open", {BIND(road, PlayOpeningSuitCaseAnimation)}, kSuitcaseOpeningSeconds);

    // The curtain fades last in its step, when the road and its pools are ready to be seen. The
    // features' initializers come after that and can rely on the map.
    add("Initialize", {step("Road", {BIND(road, Initialize), BIND(road, TutorialInitialize), BIND(road, ActivatePools),
                                     BIND(curtain, FadeOut)}),
                       step("Lives", {BIND(scene, EndlessLifeInitialize)}), step("Features", parts.initializers)});
    // Widgets hold back at a city's level. With no drive to come, or the drive over, they are due.
    add("FadeInAll",
        {step("Settle", {BIND(road, TransitionStatusChange, false)}), controls(true),
         step("Bars", {BIND(faders, Fade_CoinPanel, true), BIND(faders, Fade_LivesPanel, true)}),
         step("Sides", {BIND(scene, OnDutyFadeIn), BIND(scene, OnChestFadeIn)}), step("Features", parts.fadeIns)});
    add("FadeOutAll", {controls(false)});
    add("FillObjects", {openSuitcase, step("Fill", {BIND(spawner, SpawnObject)})});
    // The wait of 0.8 seconds lets the props land before the suitcase starts to open, and the 0.35
    // after that lets it open before it is filled.
    add("AfterTutorial",
        {step("Luggage", {BIND(road, TutorialInitialize), BIND(road, PlayFallingPropsAnimation)}, kPropsFallingSeconds),
         openSuitcase, step("Fill", {BIND(spawner, SpawnObjectTutorial)})});
    // ToggleMovement both starts the drive and brakes it, so this sequence and
    // "DestinationComplete" have to take turns.
    add("DestinationStart", {step("Go", {BIND(road, ToggleMovement)})});
    add("DestinationComplete",
        {step("Brake", {BIND(road, ToggleMovement)}, road.stopDuration + 0.1f),
         step("Celebrate",
              {BIND(road, PlayExciting), BIND(road, ConfetiesEnableDisable, true),
               BIND(faders, Fade_WelcomeToPanel, true), BIND(faders, Fade_EndLevelLocalizationPanel, true),
               BIND(location, InitializeDifficulty)},
              2),
         step("Calm", {BIND(faders, Fade_WelcomeToPanel, false), BIND(road, LocalizationSign),
                       BIND(runner, StartSpecificSequence, "FadeInAll")})});
    add("StartGame", {step("Load", {BIND(scene, OnStartLevel), BIND(scene, LoadLevel)})});
    add("TopBarSorting", {step("Raise", {BIND(faders, SetTopBarSortingOrder)})});
    add("TopBarSortingDefault", {step("Lower", {BIND(faders, SetTopBarDefaultSortingOrder)})});
}
