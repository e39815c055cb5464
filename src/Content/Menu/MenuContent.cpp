/*
 * Registers the menu scene and builds it on demand. BuildMenuScene passes one MenuParts along: the
 * HUD fills in its holders, the features put widgets into them and may add actions, and the
 * sequences are made from the result. The road trip comes first because the HUD hands its sign and
 * confetti to the trip's RoadManager.
 */
#include "Content/Menu/MenuContent.h"

#include "Content/Event/RoadTripEvent.h"
#include "Content/Menu/MenuHud.h"
#include "Content/Menu/MenuSequences.h"
#include "Content/Menu/RoadTrip.h"
#include "Content/Progress/Progress.h"
#include "Content/Shops/Shops.h"
#include "Content/Social/People.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Canvas.h"
#include "Game/Menu/MenuInitializer.h"
#include "Game/Menu/MenuManager.h"

namespace {

void BuildMenuScene() {
    NewMenuManager(false);
    MenuParts parts;
    parts.scene = NewObject("MenuScene").Add<MenuScene>();
    parts.canvas = parts.scene->canvas = NewCanvas("Canvas");

    const RoadTrip trip = BuildRoadTrip();
    UIFaderController& faders = BuildMenuHud(parts, *trip.road);

    // The features add their widgets here, one line each.
    AddPeople(*parts.scene);
    AddShopButtons(parts);
    AddEventWidget(parts);

    AddChests(parts);
    AddBoosterNotices(parts);
    AddPlayButtonMotion(parts);

    // Copies the initializers and fade-ins out of `parts`, so a feature that adds its actions
    // after this call would not be run.
    BuildMenuSequences(parts, trip, faders);
    NewObject("MenuInitializer").Add<MenuInitializer>();
}

} // namespace

MenuManager& NewMenuManager(bool isTutorial) {
    auto& manager = NewObject("MenuManager").Add<MenuManager>();
    manager.dontDestroyOnLoad = true;
    manager.isTutorial = isTutorial;
    manager.startDelay = 0.1f;
    return manager;
}

void RegisterMenu() {
    Scenes::Register("MenuScene", BuildMenuScene);
    // The name by which `MenuPlayButton` knows the lives shop.
    Templates::Register("Popups/BuyLivesPopup", [](Object& root) { Templates::Find("Popups/UIBuyLifePopup")(root); });
}
