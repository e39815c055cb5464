/*
 * Mirrors profile values in plain fields, refreshed whenever cloud data has been fetched. One list
 * of field pairs serves both directions: `GetData` copies from the profile, and `SaveChanges`
 * copies back and saves.
 */
#include "Game/Utility/Developer/SaveTest.h"

#include "Game/Data/LevelDataManager.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Game/Common/KestraneManager.h"

void SaveTest::OnEnable() { Listen(LevelDataManager::OnCloudDataFetched, &SaveTest::GetData); }

// A pair added here is both loaded and written back. `visit` is a plain function pointer, so a
// lambda passed to it cannot capture anything.
void SaveTest::ForEachEditable(void (*visit)(int& own, int& saved)) {
    Player& player = Player::ins();
    visit(level, player.Level);
    visit(coin, player.playerProperties.coin);
    visit(live, player.playerProperties.live);
    visit(weeklyScore, player.playerProperties.weeklyScore);
    visit(magnetToken, player.Tokens.magnetToken);
    visit(undoToken, player.Tokens.undoToken);
    visit(shuffleToken, player.Tokens.shuffleToken);
    visit(freezeTimeToken, player.Tokens.freezeTimeToken);
    visit(burrowToken, player.Tokens.burrowToken);
    visit(currentAvatar, player.Settings.Avatar);
    visit(currentSound, player.Settings.SoundValue);
    visit(currentMusic, player.Settings.MusicValue);
    visit(currentVibration, player.Settings.VibrationStatus);
    visit(eventRecentCollectedItem, player.Event.eventRecentCollectedItem);
}

void SaveTest::GetData() {
    ForEachEditable([](int& own, int& saved) { own = saved; });
    const Player& player = Player::ins();
    star = player.Star;
    superLightningToken = player.Tokens.superLightningToken;
    extraTimeToken = player.Tokens.extraTimeToken;
    laserToken = player.Tokens.laserToken;
}

// Writes every pair, not just the edited ones. Call `GetData` first, or fields still at their
// initial 0 replace the profile's values.
void SaveTest::SaveChanges() {
    ForEachEditable([](int& own, int& saved) { saved = own; });
    Player::Save();
}

void SaveTest::RemoveLife() { KestraneManager::instance->livesSystem->RemoveLife(); }
