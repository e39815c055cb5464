/*
 * Buys in the shops, offers and popups of the menu and of a level, and checks that what was
 * charged is granted exactly once. Most tests take a snapshot with Owned, press buttons by script,
 * answer the test store's checkout with StoreConfirm or StoreCancel, and compare the difference
 * through GainedSince. The store keeps its own ledger in a folder apart from the player's data, so
 * the two can be held against each other after a relaunch, a cut-off write or a late cloud copy.
 * Other tests follow the offers' clock, the life cards, the duty free gifts and the way popups
 * lead to one another.
 */
#include "Content/Boosters/Definitions.h"
#include "Desktop/TestStore.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Services/Billing.h"
#include "Engine/Services/CloudStore.h"
#include "Engine/Storage/Assets.h"
#include "Engine/Storage/Json.h"
#include "Game/Gameplay/GameSceneHandler.h"
#include "Game/Gameplay/GameScenePopups/OutOfSpacePopup.h"
#include "Game/Menu/EndlessLife.h"
#include "Game/Menu/UI/Offers/UINewYork.h"
#include "Game/Menu/UI/Offers/UIOfferMenuItem.h"
#include "Game/Menu/UI/Shops/UIBuyBoostersPopup.h"
#include "Game/Menu/UI/Shops/UIBuyCoinsPopup.h"
#include "Game/Menu/UI/Shops/UILifeItem.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Game/Common/KestraneManager.h"
#include "Game/Tessaline/Game/Scenes/MenuScene.h"
#include "Game/Tessaline/Game/UI/BuyLivesBar.h"
#include "Game/TimeTracker/TimeTracker.h"
#include "Game/Utility/IAPHelper.h"
#include "Playtest/Observe.h"
#include "Support/LevelFixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

/// Coins, Undo, ExtraTime, Magnet, Shuffle, Laser, and unlimited lives to the nearest ten minutes.
using Goods = std::array<int, 7>;

PlayerProperties& Properties() { return Player::ins().playerProperties; }

// Snapshots what purchases can change, in the order of Goods. The time of unlimited lives is
// rounded so that the seconds a test takes do not matter: 7195 left becomes (7195 + 300) / 600 *
// 600 = 7200. Without a tracked timer it is 0.
Goods Owned() {
    const PlayerTokens& tokens = Player::ins().Tokens;
    const auto endless = TimeTracker::Instance()->GetTrackable(EndlessLife::Instance()->_uid);
    return {Properties().coin,
            tokens.undoToken,
            tokens.extraTimeToken,
            tokens.magnetToken,
            tokens.shuffleToken,
            tokens.laserToken,
            endless ? (endless->RemainingSeconds + 300) / 600 * 600 : 0};
}

// Gives what a number of equal purchases should add up to; for 0 that is empty Goods. Two small
// offers make 5000 coins and 14400 seconds.
Goods Times(const Goods& goods, int times) {
    Goods product{};
    for (std::size_t i = 0; i < goods.size(); ++i)
        product[i] = goods[i] * times;
    return product;
}

/// The `occurrence`th step of that name on a path of that name fails as a disk error would, and no other.
void FailOnce(const std::string& step, const std::string& name, int occurrence) {
    // The count lives inside the mutable lambda and rises only when both step and name match. As
    // it equals the wanted occurrence just once, a later retry of the same step goes through. The
    // watcher stays in place until WatchSteps is given an empty one.
    Files::WatchSteps([=, seen = 0](const char* taken, const Files::Path& path) mutable {
        if (taken == step && path.filename() == name && ++seen == occurrence)
            throw std::system_error(EIO, std::generic_category(), fmt::format("Cannot {} {}", taken, path.string()));
    });
}

// Entries turn negative where something was spent, which is how the booster shop test checks a
// price.
Goods GainedSince(const Goods& before) {
    Goods gained = Owned();
    for (std::size_t i = 0; i < gained.size(); ++i)
        gained[i] -= before[i];
    return gained;
}

class ShopsTest : public LevelTest {
protected:
    // Waits for a button of the menu, then a moment longer, so that tests start from a menu that
    // can be pressed.
    void BootMenu(const std::string& profile = "{}") {
        Boot(profile);
        Play("until button OnDutyFreeButtonPressed\nwait 0.5");
    }

    // Ends the game and starts it again on the same folders, with the given number of seconds
    // passed in between. Relaunch(0) therefore shows what had reached the disk, and large values
    // move the offers' clock.
    void Relaunch(double secondsAway) {
        Kill(secondsAway);
        Start();
        Play("until button OnDutyFreeButtonPressed\nwait 0.5");
    }

    // Opens a shop straight from the scene, without the button that would lead there. The wait
    // matters to callers that look for purchases granted on opening.
    void Open(const std::string& popup) {
        FindFirst<MenuScene>()->OpenPopup("Popups/" + popup, nullptr, true, false);
        Play("wait 0.4");
    }

    /// Presses the button and returns what that brought, closing the notice if one came.
    Goods Gain(const std::string& button, const std::string& answer = "") {
        const Goods before = Owned();
        Play("press " + button + (answer.empty() ? "" : "\npress " + answer) + "\nwait 0.5");
        // Reads the topmost popup, so one has to be open when the presses are done. Looking up
        // BaseScene instead of MenuScene lets this work inside a level too.
        if (Observe::Popups().back() == "InfoPopup")
            FindFirst<BaseScene>()->CloseCurrentPopup();
        return GainedSince(before);
    }

    // Checks one product from label to delivery, with its popup already open. The cancelled
    // checkout comes first: it must grant nothing and leave the product on sale for the confirmed
    // one. Amounts of zero are not looked for, and the time of unlimited lives is compared only in
    // the final gain.
    void ExpectSells(const std::string& button, const Goods& goods) {
        SCOPED_TRACE(button);
        EXPECT_EQ(Gain(button, "StoreCancel"), Goods{});
        EXPECT_TRUE(Shows(std::to_string(goods[0])));
        for (const int tokens : std::span(goods).subspan(1, 5))
            EXPECT_TRUE(tokens == 0 || Shows(fmt::format("x{}", tokens))) << tokens;
        // The product id is what follows the colon, so this serves "Buy:velloro_failoffer" as well
        // as the OnPressItemButton names.
        EXPECT_EQ(Observe::ButtonsNamed(button).at(0)->face->GetBelow<Text>()->GetText(),
                  IAPHelper::PriceText(button.substr(button.find(':') + 1)));
        EXPECT_EQ(Gain(button, "StoreConfirm"), goods);
    }

    static std::vector<Ref<UILifeItem>> Cards() { return FindAll<UILifeItem>(); }

    // Reads the store's file directly rather than asking the running game, so it also works on
    // what a relaunch left behind. Before the first charge there is no file, which counts as zero
    // charges and nothing unfinished.
    TestStore::Ledger Ledger() const {
        const auto text = Files::Read(options.services.storeFolder / TestStore::kLedgerFile);
        return text ? ParseRecord<TestStore::Ledger>(*text) : TestStore::Ledger{};
    }
};

TEST_F(ShopsTest, TheCoinStoreSellsItsNineProducts) {
    BootMenu();
    Open("UIBuyCoinsPopup");
    ExpectSells("OnPressItemButton:velloro_smalloffer", {2500, 1, 1, 1, 1, 0, 7200});
    ExpectSells("OnPressItemButton:velloro_traveloffer", {3500, 2, 2, 2, 2, 0, 10800});
    ExpectSells("OnPressItemButton:velloro_megabundle", {5500, 4, 4, 4, 0, 4, 21600});
    // A single value fills the coins and leaves the other six entries at zero, so any extra gift
    // would fail the comparison.
    for (const int coins : {100, 500, 1000, 2500, 7500, 15000})
        ExpectSells(fmt::format("OnPressItemButton:velloro_coin{}", coins), {coins});
    EXPECT_THAT(Observe::Popups(), ElementsAre("UIBuyCoinsPopup"));
}

using CoinPacks = EngineTest;

TEST_F(CoinPacks, AreTheCataloguesPacksWithTheirAmountsAndHaveTheirPictures) {
    std::map<std::string, int> catalogued;
    for (const Json& product : ParseJson(Assets::Read("StoreCatalogue.json").value()))
        if (product.contains("amount"))
            catalogued[product.at("id")] = product.at("amount");
    std::map<std::string, int> sold;
    for (const auto& [id, coins, picture] : UIBuyCoinsPopup::kCoinPacks) {
        sold[std::string(id)] = coins;
        EXPECT_EQ(id, fmt::format("velloro_coin{}", coins));
        EXPECT_TRUE(Sprites::Find(std::string(picture))) << picture;
    }
    // Comparing whole maps catches a pack missing on either side as well as a differing amount.
    // Catalogue entries without an amount, such as bundles, were left out above.
    EXPECT_EQ(catalogued, sold);
}

TEST_F(ShopsTest, APurchaseConfirmedAfterItsShopClosedIsGrantedOnceThereLater) {
    BootMenu();
    const Goods before = Owned();
    Play("press OnThorButtonPressed\npress OnPressItemButton:velloro_deal2");
    // The shop goes away while the checkout is still open, so nobody is there to take the goods
    // when the confirmation comes.
    FindFirst<MenuScene>()->CloseCurrentPopup();
    Play("wait 1\npress StoreConfirm\nwait 0.5");
    Relaunch(0);
    Open("UIBuyCoinsPopup");
    // The coin store does not hand out a product of another shop; the purchase waits until the
    // popup that sells it opens.
    EXPECT_EQ(GainedSince(before), Goods{});
    // The first round grants the deal. The second, after a relaunch, must find the same total and
    // not twice as much.
    for (int launch = 0; launch < 2; ++launch) {
        Open("UIThorPopup");
        EXPECT_EQ(GainedSince(before), (Goods{1500, 3, 0, 3}));
        Relaunch(0);
    }
}

TEST_F(ShopsTest, APurchaseCutShortAtAnyStepOnTheDiskIsGrantedOnceOrWasNotCharged) {
    // Set before the boot so that the game starts with this cloud folder.
    std::filesystem::create_directories(options.services.cloudFolder = folder / "cloud");
    BootMenu();
    Open("UIBuyCoinsPopup");
    const Goods before = Owned();
    // The folders as a kill before each step would leave them, and as the end leaves them.
    const std::vector<Files::Path> kept{"data", "store", "cloud"};
    std::vector<Files::Path> kills;
    // Copies the three folders as they stand into kill0, kill1 and so on. A folder that does not
    // exist yet is skipped here and stays absent when the copy is put back. The copying goes
    // through std::filesystem, not Files, so it does not set off the watcher that calls it.
    const auto keep = [&](const char*, const Files::Path&) {
        kills.push_back(folder / fmt::format("kill{}", kills.size()));
        std::filesystem::create_directory(kills.back());
        for (const Files::Path& name : kept)
            if (std::filesystem::exists(folder / name))
                std::filesystem::copy(folder / name, kills.back() / name, std::filesystem::copy_options::recursive);
    };
    Play("press OnPressItemButton:velloro_smalloffer");
    // Watching starts only after the checkout is open, so the copies cover the steps from the
    // confirmation onwards.
    Files::WatchSteps(keep);
    Play("press StoreConfirm\nwait 0.5");
    Files::WatchSteps({});
    // The watcher runs before a step, so the state after the last one has to be kept by hand.
    keep("end", {});
    // Guards against an empty proof: if the watcher were hardly called, the loop below would pass
    // without having tried much.
    ASSERT_GT(kills.size(), 30u);

    Kill();
    for (const Files::Path& kill : kills) {
        SCOPED_TRACE(kill.filename().string());
        // Removing the folders first matters, since files of the previous round would otherwise
        // mix with this copy. Each copy is moved, not duplicated, as it is needed once.
        for (const Files::Path& name : kept) {
            std::filesystem::remove_all(folder / name);
            if (std::filesystem::exists(kill / name))
                std::filesystem::rename(kill / name, folder / name);
        }
        // The first launch may have to complete the purchase; the second shows that completing it
        // left nothing to grant again.
        for (int launch = 0; launch < 2; ++launch) {
            Start();
            Play("until button OnDutyFreeButtonPressed\nwait 0.5");
            Open("UIBuyCoinsPopup");
            const Goods bundle{2500, 1, 1, 1, 1, 0, 7200};
            // The ledger decides what is right. A kill before the charge was recorded must leave
            // the player with nothing, and a kill after it must end in one full bundle.
            EXPECT_EQ(GainedSince(before), Ledger().charges == 0 ? Goods{} : bundle);
            EXPECT_THAT(Ledger().unfinished, IsEmpty());
            Kill();
        }
    }
}

TEST_F(ShopsTest, AWriteThatFailsOnTheWayOfAPurchaseGrantsNothingTwiceAndLosesNoCharge) {
    // FailOnce words its errors with "Cannot", and these are expected to reach the log here.
    AllowError("Cannot");
    const Goods bundle{2500, 1, 1, 1, 1, 0, 7200};
    const std::string buy = "OnPressItemButton:velloro_smalloffer";
    struct Failure {
        const char* what;
        const char* step;
        const char* file;
        int occurrence;
        bool granted; ///< At once.
    };
    // The first two failures come before the goods are handed over, so nothing is gained at once.
    // The last two strike when the store notes the finish, after the grant, so the bundle is
    // already there. The second "create" of charges.json.tmp is that note; the first is the
    // charge.
    for (const auto& [what, step, file, occurrence, granted] :
         {Failure{"the grant", "create", "writes.journal.tmp", 1, false},
          {"the store's record of the charge", "create", "charges.json.tmp", 1, false},
          {"the store's record of the finish", "create", "charges.json.tmp", 2, true},
          {"the sync after that record's rename", "sync", "store", 2, true}}) {
        SCOPED_TRACE(what);
        // Both folders start empty in each case, because charges left in the ledger by the case
        // before would be counted in the comparison below.
        std::filesystem::remove_all(options.application.dataFolder);
        std::filesystem::create_directories(options.application.dataFolder);
        std::filesystem::remove_all(options.services.storeFolder);
        BootMenu();
        Open("UIBuyCoinsPopup");
        const Goods before = Owned();
        FailOnce(step, file, occurrence);
        EXPECT_EQ(Gain(buy, "StoreConfirm"), granted ? bundle : Goods{});
        // Lifts the failure so that the second purchase and the relaunches write normally.
        Files::WatchSteps({});
        // The game goes on and buys again.
        Gain(buy, "StoreConfirm");
        for (int launch = 0; launch < 2; ++launch) {
            Relaunch(0);
            Open("UIBuyCoinsPopup");
            // How many charges stand depends on where the write failed, so the expected goods are
            // worked out from the ledger. Two charges, for example, must have brought two bundles,
            // even if one of them came only after the relaunch.
            EXPECT_EQ(GainedSince(before), Times(bundle, Ledger().charges));
            EXPECT_THAT(Ledger().unfinished, IsEmpty());
        }
        Kill();
    }
}

TEST_F(ShopsTest, APurchaseMadeBeforeTheCloudCouldBeReadIsGrantedOnTheCopyThatItBrings) {
    // Signed in, but the cloud cannot be reached yet.
    options.services.cloudFolder = folder / "cloud";
    // Puts an empty file where the folder should be, so nothing can be read from inside it.
    Files::Replace(options.services.cloudFolder, "", Files::Durability::Cached);
    BootMenu();
    Open("UIBuyCoinsPopup");
    Play("press OnPressItemButton:velloro_coin500\npress StoreConfirm\nwait 0.5");
    // 300 coins of a new profile and the 500 just bought.
    EXPECT_EQ(Properties().coin, 800);

    // The file has to go before a directory of the same name can take its place.
    std::filesystem::remove(options.services.cloudFolder);
    std::filesystem::create_directories(options.services.cloudFolder);
    Files::Replace(options.services.cloudFolder / "PLAYER_DATA_JSON",
                   R"({"Level": 2, "FirstRun": false, "FirstRuns": ["startup"], "playerProperties": {"coin": 1000},
                       "Settings": {"Name": "Traveller", "Language": "EN", "Country": "US"}})",
                   Files::Durability::Cached);
    Services::Get<CloudStore>().Synchronize();
    Play("wait 1");
    // The name proves that the cloud's profile replaced the local one. Its 1000 coins then become
    // 1500 and not 1000, because the purchase is granted again on the new copy, and not 1800,
    // because the local coins are not added.
    EXPECT_EQ(Player::ins().Settings.Name, "Traveller");
    EXPECT_EQ(Properties().coin, 1500);
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch(0);
        Open("UIBuyCoinsPopup");
        EXPECT_EQ(Properties().coin, 1500);
        EXPECT_THAT(Ledger().unfinished, IsEmpty());
    }
}

TEST_F(ShopsTest, NothingInTheDataFolderGrantsWhatTheStoreDidNotCharge) {
    std::string hundred = "[";
    // Builds a JSON list of 100 ids, alternating between the 15000 and the 1000 pack, with a comma
    // before every entry but the first.
    for (int i = 0; i < 100; ++i)
        hundred += fmt::format("{}\"velloro_coin{}\"", i == 0 ? "" : ", ", i % 2 == 0 ? "15000" : "1000");
    hundred += "]";
    AllowError("Cannot read");
    // Each file claims purchases in its own way: a list of pending ones, a transaction marked as
    // granted, and a journal entry whose path leads out of the data folder to the store's ledger.
    for (
        const auto& [file, text] :
        {std::pair{"pendingPurchases.json", hundred},
         {"grantedPurchases.json", R"([{"transaction": "1-1", "uploaded": true}])"},
         {"writes.journal",
          R"({"../store/charges.json": "{\"unfinished\": [{\"transaction\": \"x\", \"product\": \"velloro_coin15000\"}]}"})"}}) {
        SCOPED_TRACE(file);
        WriteFile(file, text);
        BootMenu();
        const Goods before = Owned();
        Open("UIBuyCoinsPopup");
        Play("wait 1");
        // A shop grants only what it sells, so a second one is opened to look at other products as
        // well.
        Open("UIThorPopup");
        EXPECT_EQ(GainedSince(before), Goods{});
        // Had the journal entry been carried out, the ledger would now exist with an unfinished
        // pack of 15000 coins.
        EXPECT_FALSE(std::filesystem::exists(options.services.storeFolder / TestStore::kLedgerFile));
        Kill();
    }
}

TEST_F(ShopsTest, TheStoresRecordIsReadUpToTheSizeOfASavedFileAndSetAsideBeyondIt) {
    AllowError("Cannot read");
    const Files::Path ledger = options.services.storeFolder / TestStore::kLedgerFile;
    const std::string charged =
        R"({"store": "1", "charges": 1, "unfinished": [{"transaction": "1-1", "product": "velloro_coin15000"}]})";
    // The limit itself still counts as allowed, so the two sizes differ by a single byte.
    for (const std::size_t size : {Files::kLargestSaved, Files::kLargestSaved + 1}) {
        const bool fits = size == Files::kLargestSaved;
        SCOPED_TRACE(fits ? "as large as it may be" : "a byte larger");
        std::filesystem::remove_all(options.application.dataFolder);
        std::filesystem::create_directories(options.application.dataFolder);
        std::filesystem::remove_all(options.services.storeFolder);
        std::filesystem::create_directories(options.services.storeFolder);
        // Trailing spaces bring the file to the exact size without changing the JSON in it.
        Files::Replace(ledger, charged + std::string(size - charged.size(), ' '), Files::Durability::Cached);
        BootMenu();
        const Goods before = Owned();
        Open("UIBuyCoinsPopup");
        Play("wait 1");
        // A record that was read has one unfinished transaction, which the coin store grants on
        // opening. One that was set aside grants nothing.
        EXPECT_EQ(GainedSince(before), fits ? Goods{15000} : Goods{});
        EXPECT_EQ(std::filesystem::exists(ledger.string() + ".bad"), !fits);
        // Either way the store goes on and keeps what it charges next.
        EXPECT_EQ(Gain("OnPressItemButton:velloro_coin500", "StoreConfirm"), Goods{500});
        // The record that fits already holds one charge, so the new one makes 2; after the other
        // was set aside, counting starts afresh at 1.
        EXPECT_EQ(Ledger().charges, fits ? 2 : 1);
        Kill();
    }
}

TEST_F(ShopsTest, AProductThatTheStoreDoesNotKnowShowsADashAndIsNotBought) {
    // Answers as an available store without products. Buy and FinishTransaction fail the test when
    // called, so the missing product has to stop the purchase before it reaches the store.
    struct EmptyStore : Billing {
        bool IsAvailable() const override { return true; }
        void InitializeStore() override {}
        std::optional<Product> FindProduct(const std::string&) const override { return {}; }
        void Buy(const std::string& id) override { ADD_FAILURE() << "Asked to buy " << id; }
        bool FinishTransaction(const std::string& id) override {
            ADD_FAILURE() << "Asked to finish " << id;
            return false;
        }
    };
    BootMenu();
    // Replaces the store before the popup opens, so that the popup's three deals are looked up in
    // the empty one.
    Services::Provide<Billing, EmptyStore>();
    Play("press OnThorButtonPressed\npress OnPressItemButton:velloro_deal1");
    EXPECT_THAT(Observe::Texts(), Contains("-").Times(3));
}

TEST_F(ShopsTest, TheTopBarSwitchesBetweenTheShopsWithoutStackingThem) {
    BootMenu(R"({"playerProperties": {"live": 1, "coin": 0}})");
    // Pressing the same button twice must not open a second copy, and with 0 coins the refill
    // button has to swap the lives shop for the coin store. The list is checked right after each
    // press, without a wait that could hide a short overlap.
    for (const auto& [button, popup] : {std::pair{"OnBuyButtonPressed:Coins", "UIBuyCoinsPopup"},
                                        {"OnBuyButtonPressed:Coins", "UIBuyCoinsPopup"},
                                        {"OnBuyButtonPressed:Lives", "UIBuyLifePopup"},
                                        {"OnBuyButtonPressed:Lives", "UIBuyLifePopup"},
                                        {"OnRefillButtonPressed", "UIBuyCoinsPopup"},
                                        {"OnBuyButtonPressed:Lives", "UIBuyLifePopup"},
                                        {"OnBuyButtonPressed:Coins", "UIBuyCoinsPopup"}}) {
        game->Press(button);
        EXPECT_THAT(Observe::Popups(), ElementsAre(popup)) << button;
    }
}

TEST_F(ShopsTest, TheLivesBarAndPlayPressedTogetherOpenOneShop) {
    BootMenu(R"({"playerProperties": {"live": 0}})");
    // Both buttons lead to the lives shop when there are no lives. The point is taken before the
    // first tap, since the button may no longer be found once the shop is open.
    const Vec2 play = Observe::FindButton("OnPlayButtonPressed").value().point;
    game->Tap(Observe::FindButton("OnBuyButtonPressed:Lives").value().point);
    game->Tap(play);
    Play("wait 0.5");
    EXPECT_THAT(Observe::Popups(), ElementsAre("UIBuyLifePopup"));
}

TEST_F(ShopsTest, OffersGrantMoreAfterTheExitWarningAndCloseAtOnceAfterAPurchase) {
    struct Case {
        std::string open;
        std::string product;
        Goods plain;
        Goods raised;
    };
    BootMenu();
    // Raised goods are those shown after the exit warning: the first deal, for example, goes from
    // 500 coins and 2 undos to 600 and 5. Its other amounts stay as they are.
    for (const auto& [open, product, plain, raised] : {
             Case{"OnNewYorkButtonPressed", "deal4", {2000, 4, 0, 4, 4, 0, 10800}, {2500, 5, 0, 5, 5, 0, 10800}},
             Case{"OnThorButtonPressed", "deal1", {500, 2, 0, 2}, {600, 5, 0, 2}},
             Case{"OnThorButtonPressed", "deal2", {1500, 3, 0, 3}, {1700, 5, 0, 3}},
             Case{"OnThorButtonPressed", "deal3", {2500, 4, 0, 4}, {2750, 5, 0, 4}},
         })
        for (const bool warned : {false, true}) {
            Play("press " + open);
            if (warned)
                Play("press HideCloseButtonAndShowExitWarning");
            ExpectSells("OnPressItemButton:velloro_" + product, warned ? raised : plain);
            // Before a purchase this button brings the warning; after one it must close the popup
            // straight away. The next round relies on that, as it opens its offer from the menu
            // again.
            Play("press HideCloseButtonAndShowExitWarning\nwait 0.6");
            ASSERT_THAT(Observe::Popups(), IsEmpty());
        }
}

TEST_F(ShopsTest, TheExitWarningLetsThePlayerStayOrLeave) {
    BootMenu();
    Play("press OnNewYorkButtonPressed\npress HideCloseButtonAndShowExitWarning");
    EXPECT_FALSE(Observe::FindButton("HideCloseButtonAndShowExitWarning"));
    Play("press Stay");
    EXPECT_TRUE(Shows("2500"));
    EXPECT_FALSE(Shows("x4"));
    // Two offer buttons in the menu and the open popup show the time.
    EXPECT_THAT(Observe::Texts(), Contains(StartsWith("23:59:")).Times(3));
    Play("press HideCloseButtonAndShowExitWarning\npress Close");
    EXPECT_THAT(Observe::Popups(), IsEmpty());
}

TEST_F(ShopsTest, TheNewYorkOfferShowsTheSameSecondAsItsButton) {
    BootMenu();
    Play("wait 0.3\npress OnNewYorkButtonPressed");
    const Text& button = *FindFirst<UINewyorkMenuItem>()->timeText;
    const Text& popup = *FindFirst<UINewYork>()->timeLeftText;
    // Compares both texts after every frame, because a popup with a countdown of its own could
    // change its second a frame earlier or later than the button. The set of texts makes sure that
    // the clock moved at all and the equality was not that of two standing labels.
    int frames = 0;
    std::set<std::string> seen;
    for (; frames < 240; ++frames) {
        game->Frame();
        ASSERT_EQ(popup.GetText(), button.GetText()) << "after " << frames << " frames";
        seen.insert(popup.GetText());
    }
    EXPECT_GE(seen.size(), 3u) << "the time runs";
}

TEST_F(ShopsTest, OffersRunForADayAndPauseForSixHoursAcrossRestarts) {
    const auto expectOffered = [](bool offered) {
        EXPECT_EQ(Observe::FindButton("OnNewYorkButtonPressed").has_value(), offered);
        EXPECT_EQ(Observe::FindButton("OnThorButtonPressed").has_value(), offered);
    };
    BootMenu();
    Play("wait 1");
    expectOffered(true);

    // Comes back with less than ten seconds of the day left, and the wait of 11 then carries the
    // offers past their end.
    Relaunch(24 * 3600 - 12);
    expectOffered(true);
    EXPECT_THAT(Observe::Texts(), Contains(StartsWith("00:00:0")).Times(2));
    Play("wait 11");
    expectOffered(false);

    // One minute short of the six hours the pause still holds. The last minute passes while the
    // game is suspended, so time in the background has to count too.
    Relaunch(6 * 3600 - 60);
    expectOffered(false);
    Play("suspend 60\nwait 2.5");
    expectOffered(true);
    EXPECT_THAT(Observe::Texts(), Contains(StartsWith("23:59:5")).Times(2));

    // A cycle that ended long ago starts afresh when the menu next sees it.
    Relaunch(55 * 3600);
    // Offers that simply repeated every 30 hours would be in their second pause now, which lasts
    // from hour 54 to hour 60. A nearly full day on the clock shows that a new cycle began
    // instead.
    Play("wait 1.5");
    EXPECT_THAT(Observe::Texts(), Contains(StartsWith("23:59:5")).Times(2));
}

TEST_F(ShopsTest, AnOfferThatEndsWhileItsPopupIsOpenClosesItOnceWhatItsCheckoutChargedIsGranted) {
    struct Case {
        std::string open;
        std::string product;
        Goods bundle;
        std::string answer; ///< To the store's checkout, still open when the time runs out; empty: there is none.
    };
    const Goods newYork{2000, 4, 0, 4, 4, 0, 10800};
    const Goods thor{1500, 3, 0, 3};
    BootMenu();
    for (const auto& [open, product, bundle, answer] :
         {Case{"OnNewYorkButtonPressed", "velloro_deal4", newYork, ""},
          {"OnNewYorkButtonPressed", "velloro_deal4", newYork, "StoreConfirm"},
          {"OnNewYorkButtonPressed", "velloro_deal4", newYork, "StoreCancel"},
          {"OnThorButtonPressed", "velloro_deal2", thor, ""},
          {"OnThorButtonPressed", "velloro_deal2", thor, "StoreConfirm"}}) {
        SCOPED_TRACE(open + " " + answer);
        // Brings the offer close to its end. In later rounds the cycle is a new one, because the
        // round before finished with a relaunch past the pause.
        Relaunch(24 * 3600 - 12);
        Play("press " + open + "\nwait 0.2");
        const Ref<UIOfferPopup> popup = FindFirst<UIOfferPopup>();
        if (const auto newYorkPopup = FindFirst<UINewYork>())
            EXPECT_THAT(newYorkPopup->timeLeftText->GetText(), StartsWith("00:00:0"));
        if (!answer.empty())
            Play("press OnPressItemButton:" + product);
        // Taken while the checkout may be open but is not answered yet, so a grant after the end
        // of the offer still shows as a gain.
        const Goods before = Owned();
        game->WaitUntil("the end of the offer", [] {
            return std::ranges::all_of(FindAll<UIOfferMenuItem>(), [](const auto& offer) {
                return offer->activeTimeText() == UIOfferMenuItem::kNoTimeLeft;
            });
        });
        Play("wait 0.6");
        if (!answer.empty()) {
            // The popup has to outlive its offer here, as it is the one that receives the goods
            // when the answer comes.
            EXPECT_TRUE(popup && !popup->IsClosing()) << "The popup closed while its checkout was open";
            Play("press " + answer + "\nwait 0.6");
        }
        const Goods granted = answer == "StoreConfirm" ? bundle : Goods{};
        EXPECT_EQ(GainedSince(before), granted);
        // A purchase can bring a notice on top, which is closed first so that the offer's popup
        // can be seen to go by itself.
        if (!Observe::Popups().empty() && Observe::Popups().back() == "InfoPopup")
            FindFirst<BaseScene>()->CloseCurrentPopup();
        Play("wait 0.6");
        EXPECT_THAT(Observe::Popups(), IsEmpty());
        EXPECT_FALSE(Observe::FindButton(open) || Observe::FindButton("OnPressItemButton:" + product));

        // Past the pause nothing more is granted: the store has been told.
        Relaunch(6 * 3600 + 60);
        Play("press " + open + "\nwait 0.5");
        // Only coins are compared, since the unlimited lives are long over: 10800 seconds were
        // granted and 21660 have passed.
        EXPECT_EQ(GainedSince(before)[0], granted[0]);
        EXPECT_THAT(Ledger().unfinished, IsEmpty());
    }
}

TEST_F(ShopsTest, DutyFreeGiftsAreClaimedOnceEvenFromAShortRecord) {
    BootMenu(R"({"Level": 42, "playerProperties": {"dutyFreeItemSave": ""}})");
    Play("press OnDutyFreeButtonPressed\nwait 0.4");
    EXPECT_THAT(Observe::ButtonsNamed("OnPressItemButton:Gift1"), IsEmpty());
    // Kept for later: once the gift is claimed its button may be gone, but the spot can still be
    // tapped.
    const Vec2 welcomeGift = Observe::FindButton("OnPressItemButton:Gift2").value().point;
    EXPECT_EQ(Gain("OnPressItemButton:Gift2"), (Goods{50, 0, 0, 4, 4}));
    // The record holds one digit per gift, and the empty one was filled up: 0 for Gift1, 1 for the
    // Gift2 just claimed.
    EXPECT_EQ(Properties().dutyFreeItemSave, "01");
    ExpectSells("OnPressItemButton:velloro_dutyfree", {1500, 4, 0, 4, 4, 0, 7200});

    // The level gained makes Gift1 available, which had no button before.
    Player::ins().AddLevel(1);
    Play("wait 0.6\npress Close\nwait 0.6\npress OnDutyFreeButtonPressed\nwait 0.4");
    EXPECT_TRUE(Shows("CLAIMED"));
    const Goods before = Owned();
    game->Tap(welcomeGift);
    EXPECT_EQ(Gain("OnPressItemButton:Gift1"), (Goods{0, 3, 0, 0, 0, 0, 600}));
    // Gift1 brings no coins, so a welcome gift paid a second time by the tap would show up here as
    // 50.
    EXPECT_EQ(GainedSince(before)[0], 0);
    EXPECT_EQ(Properties().dutyFreeItemSave, "11");
}

TEST_F(ShopsTest, ARefillIsKeptHoweverSoonTheGameEnds) {
    BootMenu(R"({"playerProperties": {"live": 2, "coin": 5000}})");
    Open("BuyLivesPopup");
    Play("press OnRefillButtonPressed");
    // Only the first of the three cards has appeared when the game is ended, so the record cannot
    // depend on the cards being shown.
    EXPECT_EQ(Cards().size(), 1u);
    Relaunch(0);
    EXPECT_EQ(Properties().lifeItemSave, "111");
    EXPECT_EQ(Properties().coin, 5000 - KestraneManager::instance->gameConfig.livesRefillCost);
    // A refill buys cards and adds no lives itself; the lives come when a card is used.
    EXPECT_EQ(Properties().live, 2);
}

TEST_F(ShopsTest, ALifeCardIsUsedOnceAndRemovesItsOwnDigit) {
    // Characters that are no card are skipped, which leaves the cards 1, 2, 3 and 1.
    BootMenu(R"({"playerProperties": {"live": 1, "lifeItemSave": "1x2-31"}})");
    Open("UIBuyLifePopup");
    EXPECT_THAT(Observe::Texts(), Contains(testing::MatchesRegex("[0-9]{2}min [0-9]{2} sec")));
    Play("wait 0.8");
    // Two of the four cards have arrived. Using one now checks that its digit is found correctly
    // while others are still to come.
    ASSERT_EQ(Cards().size(), 2u);
    Cards()[1]->OnUseButtonPress();
    // The second press on the same card must do nothing: the lives go from 1 to 3, not to 5.
    Cards()[1]->OnUseButtonPress();
    EXPECT_EQ(Properties().live, 3);
    EXPECT_EQ(Properties().lifeItemSave, "131");

    Play("wait 2.5");
    ASSERT_EQ(Cards().size(), 3u);
    Cards()[1]->OnUseButtonPress();
    // The card is worth 3, but 3 + 3 stops at the full 5. The record loses its 3 all the same.
    EXPECT_EQ(Properties().live, 5);
    EXPECT_FALSE(Shows("Next life in"));
    Play("wait 0.6\npress OnUseButtonPress");
    // With the lives full the press uses no card, so both remain.
    EXPECT_EQ(Properties().lifeItemSave, "11");
}

TEST_F(ShopsTest, WhileUnlimitedLivesRunTheLivesShopShowsTheirTimeAsTheBarDoes) {
    BootMenu(R"({"playerProperties": {"live": 2}})");
    Play("press OnNewYorkButtonPressed\npress OnPressItemButton:velloro_deal4\npress StoreConfirm\nwait 0.5");
    FindFirst<BaseScene>()->CloseCurrentPopup();
    Play("wait 0.6\npress HideCloseButtonAndShowExitWarning\nwait 0.6\npress OnBuyButtonPressed:Lives\nwait 0.5");
    ASSERT_THAT(Observe::Popups(), ElementsAre("UIBuyLifePopup"));
    const BuyLivesBar& bar = *FindFirst<BuyLivesBar>();
    const auto showsNextLife = [] {
        return std::ranges::any_of(Observe::Texts(), [](const std::string& text) {
            return testing::Matches(testing::MatchesRegex("[0-9]{2}min [0-9]{2} sec"))(text);
        });
    };
    struct Moment {
        std::string what;
        double later;
        bool unlimited;
    };
    for (const auto& [what, later, unlimited] :
         {Moment{"opened", 0, true}, {"a while", 1.5, true}, {"runs out", 3, false}, {"after", 1.5, false}}) {
        SCOPED_TRACE(what);
        // Shortens the three bought hours to two seconds, so that the wait of 3 sees them run out
        // with the shop open.
        if (what == "runs out")
            TimeTracker::Instance()->GetTrackable(EndlessLife::Instance()->_uid)->RemainingSeconds = 2;
        Play(fmt::format("wait {}", later));
        EXPECT_EQ(Shows("Next life in"), !unlimited);
        EXPECT_EQ(showsNextLife(), !unlimited);
        // The bar's text is found twice while unlimited lives run, once in the bar and once in the
        // shop. The wait in the second round makes sure that both keep counting together.
        EXPECT_EQ(std::ranges::count(Observe::Texts(), bar.endlessTimeText->GetText()), unlimited ? 2 : 0);
    }
}

TEST_F(ShopsTest, ARefillWithoutTheCoinsLeadsThroughTheCoinStoreAndBack) {
    BootMenu(R"({"playerProperties": {"live": 0, "coin": 0}})");
    Play("press OnPlayButtonPressed\npress OnRefillButtonPressed");
    EXPECT_THAT(Observe::Popups(), ElementsAre("UIBuyCoinsPopup"));
    Gain("OnPressItemButton:velloro_coin2500", "StoreConfirm");
    // Closing the coin store leads back to the lives shop, where the refill can now be paid; one
    // of its cards then gives the single life.
    Play("press OnCloseButtonPressed\npress OnRefillButtonPressed\npress OnUseButtonPress");
    EXPECT_THAT(Observe::Popups(), ElementsAre("UIBuyLifePopup"));
    EXPECT_EQ(Properties().live, 1);
}

TEST_F(ShopsTest, AFullBarIsPaidForThroughTheCoinStoreWhileTheClockStands) {
    Boot();
    EnterLevel(Level({{"Duck", 3}}, {{"Apple", 3}, {"Donut", 3}, {"Camera", 3}}));
    // Seven objects with no three alike fill the bar without a match.
    TapKinds({"Apple", "Apple", "Donut", "Donut", "Camera", "Camera", "Duck"});
    Play("until popup OutOfSpacePopup");
    const int price = FindFirst<OutOfSpacePopup>()->outOfSpaceCoin;
    // One coin short, so the first press has to lead to the coin store instead of paying.
    Properties().SetCoin(price - 1);
    const float left = SecondsLeft();
    Play("press ThrowObjects");
    EXPECT_EQ(Gain("OnPressItemButton:velloro_coin100", "StoreConfirm"), Goods{100});
    Play("press OnCloseButtonPressed\nwait 1");
    EXPECT_THAT(Observe::Popups(), ElementsAre("OutOfSpacePopup"));
    // Neither the detour through the store nor the second back at the popup may cost playing time.
    EXPECT_EQ(SecondsLeft(), left);
    Play("press ThrowObjects");
    Play("wait 2");
    EXPECT_EQ(Properties().coin, price - 1 + 100 - price);
    EXPECT_LT(SecondsLeft(), left);
    TapKinds({"Apple"}, 1.5);
    // The last three, both Cameras and the Duck, were thrown out. The third Apple then completes
    // its match and leaves the two Donuts.
    EXPECT_THAT(Bar(), ElementsAre("Donut", "Donut"));
}

TEST_F(ShopsTest, ABundleBoughtInALevelShowsOnTheBoosterBarWithoutANotice) {
    Boot(R"({"Level": 12, "Tokens": {"magnetToken": 20}})");
    EnterLevel(Level({{"Duck", 3}}));
    FindFirst<GameSceneHandler>()->OpenCoinPopup();
    Play("press OnPressItemButton:velloro_megabundle\npress StoreConfirm\nwait 0.5");
    EXPECT_THAT(Observe::Popups(), ElementsAre("UIBuyCoinsPopupGameplay"));
    // The 20 magnets of the profile and the 4 of the bundle.
    EXPECT_TRUE(Shows("24"));
}

TEST_F(ShopsTest, TheTimeOutPopupSellsTheFailOffer) {
    Boot();
    EnterLevel(Level({{"Duck", 3}}, {}, 1));
    Play("until popup TimeOutPopup");
    ExpectSells("Buy:velloro_failoffer", {3500, 2, 2, 2, 2, 2, 10800});
}

TEST_F(ShopsTest, InTheMenuTheBoosterShopLeadsBackToOnePreLevelPopup) {
    BootMenu(R"({"Level": 24, "Tokens": {"extraTimeToken": 0}})");
    const BoosterDefinition extraTime = Boosters::Of(TokensType::ExtraTime);
    // Exactly 100 coins are missing, so the smallest pack covers the price and the purchase spends
    // everything.
    Properties().SetCoin(extraTime->boosterValue - 100);
    Play("press OnPlayButtonPressed\npress OnClickBoosterButton:ExtraTime\npress OnPressBuyNowButton");
    EXPECT_THAT(Observe::Popups(), ElementsAre("UIBuyBoosterPopup", "UIBuyCoinsPopup"));
    Gain("OnPressItemButton:velloro_coin100", "StoreConfirm");
    Play("press OnCloseButtonPressed");
    EXPECT_EQ(Gain("OnPressBuyNowButton"), (Goods{-extraTime->boosterValue, 0, extraTime->buyAmount}));
    EXPECT_THAT(Observe::Popups(), ElementsAre("UIStartGamePopup"));
}

TEST_F(ShopsTest, TheBoosterShopSellsOnePackAnOpeningAndHoldsTheClock) {
    Boot(R"({"Level": 12, "playerProperties": {"coin": 0}, "Tokens": {"magnetToken": 0}})");
    EnterLevel(Level({{"Duck", 3}}));
    Play("press ClickedPowerUpButton:Magnet\nuntil popup UIBuyBoosterPopup");
    const float left = SecondsLeft();
    EXPECT_EQ(Gain("OnPressBuyNowButton"), Goods{});
    EXPECT_THAT(Observe::Popups(), ElementsAre("UIBuyBoosterPopup", "UIBuyCoinsPopupGameplay"));
    Gain("OnPressItemButton:velloro_coin1000", "StoreConfirm");
    Play("press OnCloseButtonPressed\nwait 1");
    EXPECT_EQ(SecondsLeft(), left);
    Play("press OnPressBuyNowButton");
    // Calls the popup directly, straight after the press, as a quick second tap would. The total
    // below shows one pack of 3 magnets for 240 of the 1000 coins, though the rest would pay for
    // more.
    FindFirst<UIBuyBoostersPopup>()->OnPressBuyNowButton();
    EXPECT_EQ(Owned(), (Goods{760, 0, 0, 3}));
    Play("wait 1");
    EXPECT_TRUE(ClockRuns());
    EXPECT_THAT(Observe::Popups(), IsEmpty());
}

} // namespace
