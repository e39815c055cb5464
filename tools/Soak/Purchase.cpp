/*
 * Buys a bundle through the game's own menu and buttons, and reads what it brought from the
 * running player and from the store's ledger on disk. ReadyToBuy sets the profile and cloud,
 * OpenCoinStore launches and reaches the store, Buy confirms, and Look takes the figures. Look
 * reads live singletons, so HoldingsBeforeBuying calls it before it ends the game.
 */
#include "Soak/Purchase.h"

#include "Desktop/TestStore.h"
#include "Engine/Scene/World.h"
#include "Engine/Storage/Json.h"
#include "Game/Menu/EndlessLife.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Game/Scenes/MenuScene.h"
#include "Game/TimeTracker/TimeTracker.h"
#include "Playtest/Observe.h"

// Without a tracked countdown or a ledger file, the matching fields keep their zeros.
Holdings Look(const Scenario& scenario) {
    Holdings holdings{Player::ins().playerProperties.coin, Player::ins().Tokens.undoToken};
    if (const auto endless = TimeTracker::Instance()->GetTrackable(EndlessLife::Instance()->_uid))
        holdings.endlessSeconds = endless->RemainingSeconds;
    const auto ledger = Files::Read(scenario.options.services.storeFolder / TestStore::kLedgerFile);
    if (ledger) {
        const auto record = ParseRecord<TestStore::Ledger>(*ledger);
        holdings.charges = record.charges;
        holdings.unfinished = record.unfinished.size();
    }
    return holdings;
}

void OpenCoinStore(Playtest& game) {
    game.WaitUntil("the menu", [] { return FindFirst<MenuScene>() && Observe::FindButton("OnDutyFreeButtonPressed"); });
    game.Wait(0.5);
    FindFirst<MenuScene>()->OpenPopup("Popups/UIBuyCoinsPopup", nullptr, true, false);
    game.Wait(1);
    // What was owed has been granted, with a notice over the store.
    if (Observe::Popups().back() == "InfoPopup") {
        FindFirst<MenuScene>()->CloseCurrentPopup();
        game.Wait(0.6);
    }
}

Playtest& OpenCoinStore(Scenario& scenario) {
    Playtest& game = scenario.Launch();
    OpenCoinStore(game);
    return game;
}

void Buy(Playtest& game, const std::function<void(const char*, const Files::Path&)>& watcher) {
    game.Press(std::string("OnPressItemButton:") + kProduct);
    Files::WatchSteps(watcher);
    game.Press("StoreConfirm");
    game.Wait(0.5);
    // An empty function ends the watch, so steps after this half second go unreported.
    Files::WatchSteps({});
}

std::string StepName(const Scenario& scenario, const char* step, const Files::Path& path) {
    // Scenario folders have random names; cutting them off turns `/tmp/x/data/saveData.json` into
    // `data/saveData.json`, so step names from different runs can be compared.
    return fmt::format("{} {}", step, path.lexically_relative(scenario.folder).string());
}

void ReadyToBuy(Scenario& scenario, int number, int level) {
    // Overrides the constructor's choice and must precede the launch that receives the options:
    // number 3 loses its cloud, 4 gains one.
    scenario.options.services.cloudFolder = number % 2 == 0 ? scenario.folder / "cloud" : Files::Path();
    scenario.GiveProfile(level, false);
}

Holdings HoldingsBeforeBuying(Scenario& scenario, int number, int level) {
    ReadyToBuy(scenario, number, level);
    OpenCoinStore(scenario);
    const Holdings holdings = Look(scenario);
    scenario.End(0);
    return holdings;
}
