#pragma once

#include "Game/Profile/PlayerParts.h"
#include "Game/Profile/PlayerTokens.h"

/// All progress. The cloud copy can replace it at any time, so reach it through `ins()` at each use.
struct Player {
    PlayerChests Chests;
    PlayerEvent Event;
    PlayerMiniGame MiniGame;
    PlayerProperties playerProperties;
    PlayerSettings Settings;
    PlayerStore Store;
    PlayerTokens Tokens;
    int Star = 0;
    int Coin = 0; ///< Not the balance: that is `playerProperties.coin`.
    int Score = 0;
    int Level = 0;
    std::vector<std::string> FirstRuns;
    std::string Version;
    bool FirstRun = true; ///< The tutorial level is still due.
    bool FirstStorePayment = false;
    bool TutorialCompleted = false;
    bool Policy = false;
    bool Rate = false;
    UtcTime LastUpdate = Clock::UtcNow();

    void Fields(auto&& visit) {
        FIELD(Chests), FIELD(Event), FIELD(MiniGame), FIELD(playerProperties), FIELD(Settings), FIELD(Store);
        FIELD(Tokens), FIELD(Star), FIELD(Coin), FIELD(Score), FIELD(Level), FIELD(FirstRuns), FIELD(Version);
        FIELD(FirstRun), FIELD(FirstStorePayment), FIELD(TutorialCompleted), FIELD(Policy), FIELD(Rate);
    }

    /// Loaded, or made with its first-run defaults, on first use.
    static Player& GetPlayer();
    static Player& ins() { return GetPlayer(); }

    static void Save(bool saveCloud = true, bool forceCloudSave = false);
    /// Writes the record and makes it the current one.
    static void SavePlayer(Player player, bool saveCloud, bool forceCloudSave);
    /// Makes `before` current again without writing it, when what changed since did not reach the disk.
    static void Undo(Player before);
    /// Also switches the game to the record's language.
    static void SetPlayer(Player playerToSet, bool saveCloud);
    /// From JSON; a text that is not a profile changes nothing.
    static void SetPlayer(const std::string& player);
    static void DeletePlayer();
    /// Saves go to the cloud only once a synchronisation has succeeded in this run: before that the cloud may
    /// hold progress that this device has not seen, and a fresh profile must not replace it.
    static bool MayUpload();
    static void AllowUploads();
    /// Sets the cloud copy to `profile`, as compact JSON, when a cloud user is signed in. When the cloud cannot be
    /// written, the device remembers that the cloud lacks its profile, until a synchronisation succeeds.
    static void Upload(const std::string& profile);
    /// For the start, before the first synchronisation: sends the profile again if the cloud lacks it, so that what
    /// the synchronisation brings is never older than what the device holds.
    static void SendWhatTheCloudLacks();
    /// For a synchronisation that succeeded: the cloud holds whatever was sent to it.
    static void CloudCaughtUp();
    static constexpr const char* kUnsentFile = "unsentProfile.json";
    static std::string GetString();
    static std::string RegionInfoLocale();

    void FirstRunControl(bool force);
    /// Replaces the values of a damaged record that would bar the way to a level or swallow what is earned.
    void Repair();
    /// True the first time that it is asked for a name.
    bool IsFirstRun(const std::string& name);

    // These change and save nothing unless the sum lies between 0 and the largest int.
    void AddLevel(int value);
    bool AddStar(int star, bool addOthers = false, bool subtract = false);
    void AddCoin(int coin, bool subtract = false);
    void AddScore(int score, bool subtract = false);
};
