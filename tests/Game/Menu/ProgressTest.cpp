/*
 * Scripts walks through the menu and checks what progress brings there: boosters picked for a
 * level, an empty slot that leads to the shop, chests, and the notice of a new booster. Tests boot
 * from a JSON profile, press buttons by name, then read the live profile or the screen. Kill
 * followed by Start relaunches on the saved data, which shows whether a payment or notice would
 * come twice.
 */
#include "Engine/Storage/Json.h"
#include "Game/Data/LevelDataManager.h"
#include "Game/Menu/ChestSystem.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Game/Scenes/MenuScene.h"
#include "Playtest/Observe.h"
#include "Support/LevelFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct ProgressTest : LevelTest {
    static int TokensHeld() {
        int sum = 0;
        for (int kind = 1; kind <= int(TokensType::Burrow); ++kind)
            sum += Player::ins().Tokens.Count(TokensType(kind));
        return sum;
    }
    void OpenChest(const std::string& colour) {
        Play("press OnChestButtonPressed:" + colour + "\npress OnAnimatedButtonTriggered\nwait 8");
        EXPECT_THAT(Observe::Popups(), IsEmpty());
    }
};

TEST_F(ProgressTest, PickedBoostersAreHandedOverInPickingOrderAndLockedOnesIgnoreTaps) {
    Boot(R"({"Level": 15, "Tokens": {"superLightningToken": 2, "extraTimeToken": 1, "laserToken": 1}})");
    Play(R"(press OnPlayButtonPressed
            press OnClickBoosterButton:SuperLightning
            press OnClickBoosterButton:ExtraTime
            press OnClickBoosterButton:Laser
            press OnClickBoosterButton:SuperLightning
            press OnClickBoosterButton:SuperLightning)");
    EXPECT_TRUE(Shows("Level 19"));
    Play("press OnPlayButtonPressed\nuntil scene GameScene");
    // SuperLightning is picked, dropped and picked again, so it lands behind ExtraTime: 2, then 1.
    // The locked Laser leaves no entry.
    EXPECT_THAT(LevelDataManager::Instance()->sendedData.selectedBoosterIDs, ElementsAre(2, 1));
    EXPECT_EQ(TokensHeld(), 4);
}

TEST_F(ProgressTest, EmptySlotLeadsToTheShopAndBackAndClosingBringsTheMenuBack) {
    Boot(R"({"Level": 15, "playerProperties": {"coin": 5000}})");
    Play("press OnPlayButtonPressed\npress OnClickBoosterButton:ExtraTime\npress OnPressBuyNowButton");
    EXPECT_EQ(Player::ins().Tokens.extraTimeToken, 3);
    Play("until popup UIStartGamePopup\npress OnCloseButtonPressed\nuntil button OnChestButtonPressed:Purple");
}

TEST_F(ProgressTest, ChestsShowWithProgressAndOpenOnlyWhenFull) {
    struct Case {
        const char* profile;
        bool shown;
        bool full;
    };
    // Ten stars since the last payment fill the chest, so 9 and 10 lie on either side of the
    // limit. In the last case the difference, 2147483647 + 9, does not fit in an int and must
    // still count as full.
    for (const Case& each : {Case{R"({"Star": 0})", false, false}, Case{R"({"Star": 9})", true, false},
                             Case{R"({"Star": 10})", true, true},
                             Case{R"({"Star": 2147483647, "playerProperties": {"chestLastGive2": -9}})", true, true}}) {
        SCOPED_TRACE(each.profile);
        Boot(each.profile);
        Play("wait 1");
        EXPECT_EQ(FindFirst<MenuScene>()->chestSystemStar->chestGO->IsActive(), each.shown);
        EXPECT_EQ(Observe::FindButton("OnChestButtonPressed:Red").has_value(), each.full);
        Kill();
    }
}

TEST_F(ProgressTest, FullChestsPayOnceAndDropTheSurplus) {
    Boot(R"({"Level": 15, "Star": 25, "playerProperties": {"live": 1}})");
    OpenChest("Purple");
    EXPECT_EQ(TokensHeld(), 1);
    EXPECT_EQ(Player::ins().Tokens.laserToken + Player::ins().Tokens.burrowToken, 0) << "They are still locked";
    OpenChest("Red");
    const PlayerProperties after = Player::ins().playerProperties;
    // The sum is 1 only if exactly one of coins, lives and tokens grew; the purple chest has
    // already left one token.
    EXPECT_EQ(int(after.coin > 300) + int(after.live > 1) + int(TokensHeld() > 1), 1);
    // The mark moves to all 25 stars, not just by the 10 a chest needs, so the other 15 are not
    // carried over.
    EXPECT_EQ(after.chestLastGive2, 25);

    Kill();
    Start();
    Play("until scene MenuScene\nwait 2");
    EXPECT_THAT(Observe::ButtonsNamed("OnChestButtonPressed:Purple"), IsEmpty());
}

TEST_F(ProgressTest, ChestWithNoUnlockedBoosterPaysCoins) {
    ExpectError("Mevcut seviyeye uygun bir booster");
    Boot(R"({"Level": 2, "playerProperties": {"chestLastGive": -8}})");
    OpenChest("Purple");
    // The chest pays 5 to 19 coins on top of the 300 of a new profile.
    EXPECT_THAT(Player::ins().playerProperties.coin, testing::AllOf(testing::Ge(305), testing::Le(319)));
}

TEST_F(ProgressTest, BoosterIsAnnouncedOnceAndADamagedListCountsAsEmpty) {
    // Written before the boot, so that the game finds a number where it expects the list.
    WriteFile("boosterUnlockData.json", R"({"unlockedBoosters": 7})");
    Boot(R"({"Level": 3})");
    EXPECT_EQ(Logged("The value of unlockedBoosters in"), 1);
    EXPECT_THAT(Observe::Buttons(), IsEmpty());
    Play("until popup UIBoosterUnlockMenuPopup\npress Close\nuntil button OnPlayButtonPressed");
    EXPECT_THAT(ParseJson(ReadFile("boosterUnlockData.json"))["unlockedBoosters"], testing::SizeIs(1));

    Kill();
    Start();
    Play("until scene MenuScene\nwait 5");
    EXPECT_THAT(Observe::Popups(), IsEmpty());
}

} // namespace
