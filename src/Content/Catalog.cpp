/*
 * Runs the registration of each part of the game, from the boot scene to the social popups, so a
 * new part needs its call here before it can be opened by name.
 */
#include "Content/Catalog.h"

#include "Content/Boosters/Boosters.h"
#include "Content/Boot/BootScene.h"
#include "Content/Common/InfoPopup.h"
#include "Content/Event/RoadTripEvent.h"
#include "Content/Level/PlayScene.h"
#include "Content/Menu/MenuContent.h"
#include "Content/Progress/Progress.h"
#include "Content/Shops/Shops.h"
#include "Content/Social/SocialContent.h"

void RegisterContent() {
    RegisterBootScene();
    RegisterInfoPopup();
    RegisterLevel();
    RegisterProgress();
    RegisterMenu();
    RegisterEventPopup();
    RegisterShops();
    RegisterBoosterTutorial();
    RegisterSocial();
}
