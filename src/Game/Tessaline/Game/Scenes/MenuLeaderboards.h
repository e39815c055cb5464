#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Record.h"

namespace Tessaline::Game::Scenes {

/// The menu scene's four boards of generated players, their file, and the avatars that stand for players.
class MenuLeaderboards {
public:
    static constexpr const char* kFileName = "leaderboardSave.json";
    static constexpr int kMale = 0;
    static constexpr int kOwnEntry = -1; ///< The `gender` of the player's own entry.

    struct PlayerData {
        std::string name;
        int gender = kMale; ///< Any value but the two above is female.
        int avatarID = 0;
        int score = 0;
        std::string countryCode;

        PlayerData() = default;
        PlayerData(std::string playerName, int playerGender, int points, int avatar, std::string country)
            : name(std::move(playerName)), gender(playerGender), avatarID(avatar), score(points),
              countryCode(std::move(country)) {}

        void Fields(auto&& visit) { FIELD(name), FIELD(gender), FIELD(avatarID), FIELD(score), FIELD(countryCode); }
    };
    using Board = std::vector<PlayerData>; ///< Highest score first.

    struct PlayerDataList {
        std::vector<PlayerData> players;

        void Fields(auto&& visit) { FIELD(players); }
    };

    struct LeaderboardSaveData {
        Board leaderboard;
        Board leaderboardCountry;
        Board leaderboardWeekly;
        Board leaderboardWeeklyCountry;
        std::string leaderboardTimestamp;
        std::string leaderboardWeeklyTimestamp;

        void Fields(auto&& visit) {
            FIELD(leaderboard), FIELD(leaderboardCountry), FIELD(leaderboardWeekly), FIELD(leaderboardWeeklyCountry);
            FIELD(leaderboardTimestamp), FIELD(leaderboardWeeklyTimestamp);
        }
    };

    std::vector<Sprite> spriteCharacterAvatarList; ///< Those that the player chooses from.
    std::vector<Sprite> spriteMaleAvatarList;
    std::vector<Sprite> spriteFemaleAvatarList;

    int numberOfPlayers = 200;
    int specificCountryPlayers = 50;
    Range leaderboardScoreOffset{500, 1000};
    Range leaderboardScoreWeeklyOffset{50, 200};
    int leaderBoardRefresh = 30;             ///< Days.
    int leaderboardWeeklyRefresh = 7;        ///< Days.
    std::vector<std::string> flagStringList; ///< The countries of generated foreign players.

    std::string targetCountryCode;
    int minimumScore = 100;
    std::vector<PlayerData> namePool;
    Board leaderboard;
    Board leaderboardCountry;
    Board leaderboardWeekly;
    Board leaderboardWeeklyCountry;
    Board currentList; ///< The board on screen, with the player added.

    static Files::Path savePath() { return Files::DataPath(kFileName); }

    /// An index outside its list gives the list's first avatar.
    Sprite AvatarOf(int gender, int avatarID) const;

    /// Reads the file and renews what has expired. Without a usable file the boards are generated afresh.
    void LoadLeaderboards();
    void SaveLeaderboards() const;
    void CheckAndUpdateLeaderboards();
    void RefreshLeaderboard();
    /// Also returns the player's weekly score to 0.
    void RefreshWeeklyLeaderboard();

    void LeaderBoardFill();
    void LeaderBoardWeaklyFill();
    void LeaderBoardCountryFill();
    void LeaderBoardWeaklyCountryFill();
    void LoadNamePoolFromJSON(const std::string& fileName);
    void FlagStringListFill();
    std::string GetRandomFlagString() const;
    PlayerData GetRandomData() const;

    /// Adds the player to `currentList`, behind everyone with the same score.
    bool GetPlayerIsInList(int whichOrderInList, bool isWeeklyPlayer);
    /// From 1, or -1 while the player is not in `currentList`.
    int GetPlayerLeaderboardOrder();

protected:
    /// Deletes the first file that an installation finds.
    static void CleanLeaderboardsOnce();
    void StartLeaderboards();

private:
    const std::vector<Sprite>& AvatarsOf(int gender) const;
    void Fill(Board& board, int lowestScore, Range spreadRange);
    void AddGeneratedPlayer(Board& board, const std::string& country, int spread) const;
    Board CompatriotsOn(const Board& board) const;
    bool Write(const std::string& timestamp, const std::string& weeklyTimestamp) const;
};

} // namespace Tessaline::Game::Scenes

using Tessaline::Game::Scenes::MenuLeaderboards;
