/*
 * Generates boards of invented players around the real player's score, stores them and renews them
 * when their age runs out. Loading either takes the boards from the file and checks their
 * timestamps, or fills them from name pools and saves them. Fill does the work for both the
 * monthly and the weekly board, and each country board is then filtered out of its full one. The
 * country code must be set before a fill. The player is not part of the saved boards but is added
 * to the displayed list, where the rank is worked out.
 */
#include "Game/Tessaline/Game/Scenes/MenuLeaderboards.h"

#include "Engine/Core/Random.h"
#include "Engine/Storage/Assets.h"
#include "Engine/Storage/SavedRecord.h"
#include "Engine/Storage/StoredSettings.h"
#include "Game/Data/PrefabLoader.h"
#include "Game/Profile/Player.h"
#include "Game/Utility/LocalTimestamp.h"

#include <climits>
#include <map>

namespace {

constexpr const char* kCleanedSetting = "LDR_CLEAN";

// A timestamp that cannot be parsed counts as expired, so its board is renewed and stamped afresh.
bool HasExpired(const std::string& timestamp, int days, UtcTime now) {
    const auto renewed = LocalTimestamp::Parse(timestamp);
    return !renewed || now - *renewed >= std::chrono::days(days);
}

/// A country code comes from the profile, so it may be anything: only a plain word names a pool.
std::optional<std::string> ReadNamePool(const std::string& code) {
    // A dot or slash fails the test, so a code cannot form some other path. The parameter is
    // unsigned because isalnum is undefined for negative values.
    if (!std::ranges::all_of(code, [](unsigned char letter) { return std::isalnum(letter); }))
        return std::nullopt;
    return Assets::Read("Data/" + code + ".json");
}

/// From `low` up to but not including `high`.
int Draw(int low, int high) { return Random::Int(low, std::max(low, high - 1)); }

/// Equal scores keep their order. GCC 12's `stable_sort` would not compile under Clang without a warning.
void SortByScore(MenuLeaderboards::Board& board) {
    // A multimap inserts an equal key behind those already there, which keeps ties in order. The
    // board is emptied and refilled, so iterators into it do not survive the call.
    std::multimap<int, MenuLeaderboards::PlayerData, std::greater<>> byScore;
    for (auto& entry : board)
        byScore.emplace(entry.score, std::move(entry));
    board.clear();
    for (auto& [score, entry] : byScore)
        board.push_back(std::move(entry));
}

} // namespace

const std::vector<Sprite>& MenuLeaderboards::AvatarsOf(int gender) const {
    if (gender == kOwnEntry)
        return spriteCharacterAvatarList;
    return gender == kMale ? spriteMaleAvatarList : spriteFemaleAvatarList;
}

Sprite MenuLeaderboards::AvatarOf(int gender, int avatarID) const {
    const auto& avatars = AvatarsOf(gender);
    // Each list needs at least one sprite: with an empty list, at(0) throws.
    return avatars.at(avatarID >= 0 && avatarID < std::ssize(avatars) ? avatarID : 0);
}

void MenuLeaderboards::CleanLeaderboardsOnce() {
    std::error_code error;
    if (!std::filesystem::exists(savePath(), error) || StoredSettings::GetInt(kCleanedSetting) != 0)
        return;
    // Set before the deletion, so a file that could not be removed is not tried again at the next
    // start.
    StoredSettings::SetInt(kCleanedSetting, 1);
    if (!std::filesystem::remove(savePath(), error))
        Log::Error("Failed to delete the leaderboards: {}", error.message());
}

void MenuLeaderboards::StartLeaderboards() {
    // Must precede the load, since Fill refuses to work without a country code.
    targetCountryCode = Player::ins().Settings.Country;
    LoadLeaderboards();
}

void MenuLeaderboards::LoadLeaderboards() {
    const auto found = FindRecord<LeaderboardSaveData>(kFileName);
    LeaderboardSaveData saved = found.value_or(LeaderboardSaveData());
    leaderboard = std::move(saved.leaderboard);
    leaderboardCountry = std::move(saved.leaderboardCountry);
    leaderboardWeekly = std::move(saved.leaderboardWeekly);
    leaderboardWeeklyCountry = std::move(saved.leaderboardWeeklyCountry);
    if (found)
        return CheckAndUpdateLeaderboards();

    LeaderBoardCountryFill();
    LeaderBoardWeaklyCountryFill();
    SaveLeaderboards();
    // These boards are this version's own: the clean-up is for files that older versions wrote.
    StoredSettings::SetInt(kCleanedSetting, 1);
}

void MenuLeaderboards::CheckAndUpdateLeaderboards() {
    // Read again for the timestamps, which are not kept in members.
    LeaderboardSaveData saved = LoadRecord<LeaderboardSaveData>(kFileName);
    const UtcTime now = Clock::UtcNow();
    if (HasExpired(saved.leaderboardTimestamp, leaderBoardRefresh, now)) {
        RefreshLeaderboard();
        saved.leaderboardTimestamp = LocalTimestamp::Format(now);
    }
    if (HasExpired(saved.leaderboardWeeklyTimestamp, leaderboardWeeklyRefresh, now)) {
        RefreshWeeklyLeaderboard();
        saved.leaderboardWeeklyTimestamp = LocalTimestamp::Format(now);
    }
    // Each refresh saves through SaveLeaderboards, which stamps both boards with the present. This
    // last write gives a board that was not renewed its old timestamp back. Without it, a renewal
    // of the weekly board every 7 days would keep the 30-day board from ever expiring.
    Write(saved.leaderboardTimestamp, saved.leaderboardWeeklyTimestamp);
}

void MenuLeaderboards::RefreshLeaderboard() {
    leaderboard.clear();
    LeaderBoardCountryFill();
    SaveLeaderboards();
    Log::Info("Monthly leaderboard refreshed.");
}

void MenuLeaderboards::RefreshWeeklyLeaderboard() {
    leaderboardWeekly.clear();
    // Reset before the fill, because the weekly score is the lowest score that Fill hands out. The
    // clear above is needed as well, since Fill appends.
    Player::ins().playerProperties.SetWeeklyScore(0);
    LeaderBoardWeaklyCountryFill();
    SaveLeaderboards();
    Log::Info("Weekly leaderboard refreshed.");
}

// Stamps both boards as new, so it suits only boards that were just generated, unless the caller
// writes the right timestamps afterwards.
void MenuLeaderboards::SaveLeaderboards() const {
    const std::string now = LocalTimestamp::Format(Clock::UtcNow());
    if (Write(now, now))
        Log::Info("Leaderboards saved to: {}", savePath().string());
}

bool MenuLeaderboards::Write(const std::string& timestamp, const std::string& weeklyTimestamp) const {
    const LeaderboardSaveData data{leaderboard, leaderboardCountry, leaderboardWeekly, leaderboardWeeklyCountry,
                                   timestamp,   weeklyTimestamp};
    return SaveRecord(kFileName, data, Files::Durability::Cached);
}

void MenuLeaderboards::LeaderBoardFill() { Fill(leaderboard, Player::ins().Star, leaderboardScoreOffset); }

void MenuLeaderboards::LeaderBoardWeaklyFill() {
    Fill(leaderboardWeekly, Player::ins().playerProperties.weeklyScore, leaderboardScoreWeeklyOffset);
}

void MenuLeaderboards::LeaderBoardCountryFill() {
    LeaderBoardFill();
    leaderboardCountry = CompatriotsOn(leaderboard);
}

void MenuLeaderboards::LeaderBoardWeaklyCountryFill() {
    LeaderBoardWeaklyFill();
    leaderboardWeeklyCountry = CompatriotsOn(leaderboardWeekly);
}

MenuLeaderboards::Board MenuLeaderboards::CompatriotsOn(const Board& board) const {
    Board compatriots = board;
    // Erasing keeps the order, so the country board needs no sort of its own.
    std::erase_if(compatriots, [&](const PlayerData& entry) { return entry.countryCode != targetCountryCode; });
    return compatriots;
}

// A rejected setup leaves the board as it was. The lowest score goes into a member because
// AddGeneratedPlayer reads it from there.
void MenuLeaderboards::Fill(Board& board, int lowestScore, Range spreadRange) {
    minimumScore = lowestScore;
    // One spread serves the whole board. With a range of 500 to 1000 it is 500 to 999; for a
    // lowest score of 120 and a spread of 700, the players get 120 to 819.
    const int spread = Draw(int(spreadRange.from), int(spreadRange.to));
    if (specificCountryPlayers > numberOfPlayers)
        return Log::Error("Hedef ülke oyuncu sayısı toplam oyuncu sayısından büyük olamaz!");
    if (targetCountryCode.empty())
        return Log::Error("Hedef ülke code yazilmamis");

    LoadNamePoolFromJSON(targetCountryCode);
    for (int i = 0; i < specificCountryPlayers; ++i)
        AddGeneratedPlayer(board, targetCountryCode, spread);
    // The pool is loaded anew for each of these players, as the country changes. The draw may also
    // hit the target country, so its board can hold more than specificCountryPlayers.
    for (int i = specificCountryPlayers; i < numberOfPlayers; ++i) {
        const std::string country = GetRandomFlagString();
        LoadNamePoolFromJSON(country);
        AddGeneratedPlayer(board, country, spread);
    }
    SortByScore(board);
}

void MenuLeaderboards::AddGeneratedPlayer(Board& board, const std::string& country, int spread) const {
    // Without names nobody is added, and the board stays shorter than numberOfPlayers.
    if (namePool.empty())
        return;
    const PlayerData& person = Random::Pick(namePool);
    // Added in 64 bits and then capped, since a player's score near INT_MAX would overflow an int.
    const auto score = std::min<std::int64_t>(std::int64_t(minimumScore) + Draw(0, spread), INT_MAX);
    const int avatar = Draw(0, int(AvatarsOf(person.gender).size()));
    board.emplace_back(person.name, person.gender, int(score), avatar, country);
}

void MenuLeaderboards::LoadNamePoolFromJSON(const std::string& fileName) {
    auto text = ReadNamePool(fileName);
    if (!text)
        text = ReadNamePool("DEFAULT");
    // The previous pool stays in place here, so later players may still draw names from it.
    if (!text)
        return Log::Error("DEFAULT.json dosyası da bulunamadı! NamePool yüklenemedi.");
    namePool = ParseRecord<PlayerDataList>(*text).players;
}

void MenuLeaderboards::FlagStringListFill() { flagStringList = PrefabLoader::Instance()->GetAllFlagNames(); }

std::string MenuLeaderboards::GetRandomFlagString() const {
    // Without flags every generated player becomes a compatriot.
    return flagStringList.empty() ? targetCountryCode : Random::Pick(flagStringList);
}

MenuLeaderboards::PlayerData MenuLeaderboards::GetRandomData() const {
    return leaderboard.empty() ? PlayerData() : Random::Pick(leaderboard);
}

bool MenuLeaderboards::GetPlayerIsInList(int whichOrderInList, bool isWeeklyPlayer) {
    const Player& player = Player::ins();
    // The gender value marks the player's entry; a name could match a generated one.
    const auto own = std::ranges::find(currentList, kOwnEntry, &PlayerData::gender);
    if (own == currentList.end()) {
        const int score = isWeeklyPlayer ? player.playerProperties.weeklyScore : player.Star;
        currentList.emplace_back(player.Settings.Name, kOwnEntry, score, player.Settings.Avatar,
                                 player.Settings.Country);
    } else {
        // The score and country of an existing entry stay as they were, so isWeeklyPlayer matters
        // only when the entry is first added.
        own->name = player.Settings.Name;
        own->avatarID = player.Settings.Avatar;
    }
    return GetPlayerLeaderboardOrder() <= whichOrderInList;
}

int MenuLeaderboards::GetPlayerLeaderboardOrder() {
    SortByScore(currentList);
    const auto own = std::ranges::find(currentList, kOwnEntry, &PlayerData::gender);
    // With scores 300, 200, 200 and the player's own 200 added last, the rank is 4, and
    // GetPlayerIsInList(3, ...) is false.
    return own == currentList.end() ? -1 : int(own - currentList.begin()) + 1;
}
