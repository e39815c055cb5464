/*
 * Creates the event manager, gives it the stage tables and builds the two cards it works with in
 * the menu: a button with the stage progress, and a locked card. The manager is wired up
 * completely first; its `Initialize` and `Resume` are then handed to the menu's lists to be run
 * later.
 */
#include "Content/Event/EventWidgets.h"
#include "Content/Event/RoadTripEvent.h"
#include "Content/Event/StageTables.h"
#include "Content/Menu/MenuParts.h"
#include "Engine/Scene/World.h"
#include "Game/Event/EventManager.h"
#include "Game/Utility/Captions.h"

namespace {

Object& AddLockedCard(Object& holder, int lockLevel) {
    Object& card = AddImage(holder, Box::Fill(), CardFace(Tone::Cream, 44)).object();
    AddImage(card, Box::At(Anchor::Left, 86, kLip / 2, 136, 86), "Event/Van");
    AddText(card, Box::At(24, 30, 340, 54), Term("RoadTrip"), Ink(46));
    AddText(card, Box::At(24, -18, 340, 42), LevelCaption(lockLevel), {.size = 34, .color = Rgb(0xE2760A)});
    AddImage(card, Box::At(Anchor::Right, -64, kLip / 2, 82, 82), "Icons/Lock");
    return card;
}

} // namespace

void AddEventWidget(MenuParts& menu) {
    auto& event = NewObject("EventManager").Add<EventManager>();
    event.eventChangeLevelList = StageTables();
    // `StageTables` leaves the target object of its rows unset, so this has to follow the
    // assignment.
    event.FixRewardTablesTargetObjects();

    MenuScene& scene = *menu.scene;
    auto& button = AddButton(*menu.event, Box::Fill(), CardFace(Tone::Cream, 44), BIND(scene, OnEventButtonPressed));
    const StageProgress progress = AddStageProgress(*button.face);
    event.requestObjectImage = progress.target;
    event.requestCountSlider = progress.slider;
    event.requestCountText = progress.count;
    event.nextRewardImages = progress.rewards;
    // This button and the locked card fill the same holder and both start hidden, so nothing shows
    // until one is switched on.
    event.eventSliderMenu = button.object().SetActive(false);
    // The caption is made from the value `lockLevel` has now; a later change would not reach it.
    event.eventLockMenu = AddLockedCard(*menu.event, event.lockLevel).SetActive(false);

    menu.initializers.push_back(BIND(event, Initialize));
    menu.fadeIns.push_back(BIND(event, Resume));
}
