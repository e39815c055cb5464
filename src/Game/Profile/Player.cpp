#include "Game/Profile/Player.h"

#include "Engine/Core/Random.h"
#include "Engine/Services/CloudStore.h"
#include "Engine/Services/Device.h"
#include "Engine/Text/Locale.h"
#include "Engine/Text/Localization.h"
#include "Game/Profile/CloudSaveStaticKeys.h"
#include "Game/Profile/Data.h"

namespace {

std::optional<Player>& Current() { return PerRun<std::optional<Player>>(); }

struct CloudChecked {
    bool checked = false;
    std::optional<bool> unsent; ///< Read from the file at first use.
};

/// What the device remembers of the cloud across runs.
struct CloudLag {
    bool unsent = false; ///< The cloud lacks the profile of this device.
    void Fields(auto&& visit) { FIELD(unsent); }
};

bool CloudLacksProfile() {
    std::optional<bool>& unsent = PerRun<CloudChecked>().unsent;
    if (!unsent)
        unsent = FindRecord<CloudLag>(Player::kUnsentFile).value_or(CloudLag{}).unsent;
    return *unsent;
}

/// Synced: a power cut that took it would leave the cloud's older copy to replace the profile.
void RememberCloudLacksProfile(bool unsent) {
    if (CloudLacksProfile() == unsent)
        return;
    try {
        if (unsent)
            Files::Replace(Files::DataPath(Player::kUnsentFile), WriteRecord(CloudLag{true}, true),
                           Files::Durability::Synced);
        else
            Files::Remove(Files::DataPath(Player::kUnsentFile));
        PerRun<CloudChecked>().unsent = unsent;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

bool HasCloudUser() { return Services::Has<CloudStore>() && Services::Get<CloudStore>().HasActiveUser(); }

bool AddWithinRange(int& field, int amount) {
    const std::int64_t sum = std::int64_t(field) + amount;
    if (sum < 0 || sum > std::numeric_limits<int>::max())
        return false;
    field = int(sum);
    Player::Save();
    return true;
}

std::string FirstNotEmpty(const std::string& wanted, const std::string& fallback) {
    return wanted.empty() ? fallback : wanted;
}

/// The game speaks the profile's language, whichever device it was chosen on.
void Speak(const Player& player) {
    if (!player.Settings.Language.empty())
        Localization::SetLanguage(player.Settings.Language);
}

} // namespace

Player& Player::GetPlayer() {
    if (!Current()) {
        std::optional<Player> saved = Data::Find<Player>();
        Player& player = Current().emplace(saved.value_or(Player{}));
        // The first run is for a new profile: a saved one keeps its progress whatever its list holds.
        if (saved)
            player.IsFirstRun("startup");
        player.FirstRunControl(false);
        player.Repair();
        Speak(player);
    }
    return *Current();
}

void Player::Save(bool saveCloud, bool forceCloudSave) { SavePlayer(ins(), saveCloud, forceCloudSave); }

void Player::SavePlayer(Player player, bool saveCloud, bool /*forceCloudSave*/) {
    player.LastUpdate = Clock::UtcNow();
    // The cloud first: its copy wins at the next launch, so a kill in between must not leave it the older one.
    // Files written together, as for a purchase, come first; the next start mends a kill before the cloud's turn.
    if (saveCloud && MayUpload()) {
        if (Files::Together* together = Data::SavingInto::Open())
            together->AfterCommit([profile = WriteRecord(player, false)] { Upload(profile); });
        else
            Upload(WriteRecord(player, false));
    }
    Data::Save(player);
    Current() = std::move(player);
}

void Player::Undo(Player before) { Current() = std::move(before); }

void Player::SetPlayer(Player playerToSet, bool saveCloud) {
    SavePlayer(std::move(playerToSet), saveCloud, false);
    Speak(*Current());
}

void Player::SetPlayer(const std::string& player) {
    if (!player.empty())
        Log::Guard("reading a profile", [&] { SetPlayer(ParseRecord<Player>(player), true); });
}

void Player::DeletePlayer() {
    Current().reset();
    Data::Delete();
}

bool Player::MayUpload() { return PerRun<CloudChecked>().checked; }

void Player::AllowUploads() { PerRun<CloudChecked>().checked = true; }

void Player::Upload(const std::string& profile) {
    if (HasCloudUser() && !Services::Get<CloudStore>().SetString(CloudSaveStaticKeys::PLAYER_DATA, profile))
        RememberCloudLacksProfile(true);
}

void Player::SendWhatTheCloudLacks() {
    if (HasCloudUser() && CloudLacksProfile())
        Upload(WriteRecord(ins(), false));
}

void Player::CloudCaughtUp() {
    if (HasCloudUser())
        RememberCloudLacksProfile(false);
}

std::string Player::GetString() { return WriteRecord(ins(), false); }

std::string Player::RegionInfoLocale() { return Locale::DeviceRegion(); }

void Player::FirstRunControl(bool force) {
    if (!force && !IsFirstRun("startup"))
        return;
    Log::Info("FirstRun");
    Star = Score = 0;
    Coin = 10000;
    Level = 1;

    const std::string region = Services::Has<Device>() ? Services::Get<Device>().RegionCode() : "";
    Settings.Country = Locale::Upper(FirstNotEmpty(region, FirstNotEmpty(RegionInfoLocale(), "US")), "en");
    Log::Error("Locale : {}", Settings.Country);
    Localization::SetLanguage(FirstNotEmpty(Locale::DeviceLanguage(), "en"));
    Settings.Language = Localization::Language();

    Settings.Avatar = Random::Int(0, 29);
    Settings.Name = fmt::format("{} {}", Localization::Get("Guest"), Random::Int(1000, 9998));
    Settings.MusicValue = Settings.SoundValue = Settings.VibrationStatus = Settings.PianoValue = 1;
    SavePlayer(*this, true, false);
}

void Player::Repair() {
    Level = std::max(Level, 1);
    // The tutorial fits the first level only.
    FirstRun = FirstRun && Level == 1;
    if (playerProperties.maxLife < 1)
        playerProperties.maxLife = PlayerProperties().maxLife;
    playerProperties.live = std::max(playerProperties.live, 0);
    playerProperties.coin = std::max(playerProperties.coin, 0);
    Tokens.Fields([](const char* /*key*/, int& count) { count = std::max(count, 0); });
    // A language that the game does not speak was shown in English.
    if (!Settings.Language.empty() && !Localization::Speaks(Locale::Upper(Settings.Language, "en")))
        Settings.Language = "EN";
}

bool Player::IsFirstRun(const std::string& name) {
    if (std::ranges::count(FirstRuns, name) > 0)
        return false;
    FirstRuns.push_back(name);
    return true;
}

void Player::AddLevel(int value) { AddWithinRange(Level, value); }
bool Player::AddStar(int star, bool /*addOthers*/, bool /*subtract*/) { return AddWithinRange(Star, star); }
void Player::AddCoin(int coin, bool /*subtract*/) { AddWithinRange(Coin, coin); }
void Player::AddScore(int score, bool /*subtract*/) { AddWithinRange(Score, score); }
