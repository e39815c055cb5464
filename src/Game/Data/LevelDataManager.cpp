#include "Game/Data/LevelDataManager.h"

#include "Engine/Scene/World.h"
#include "Engine/Services/CloudStore.h"
#include "Engine/Storage/Assets.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Json.h"
#include "Engine/Storage/StoredSettings.h"
#include "Game/Event/EventManager.h"
#include "Game/Menu/UI/Shops/UIBuyBoostersPopup.h"
#include "Game/Profile/CloudSaveStaticKeys.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Game/Scenes/MenuScene.h"
#include "Game/Utility/IAPHelper.h"

namespace {

constexpr const char* kLevelFile = "LevelDataJson.json";
// Past the end of a list of 1,000 the levels from 51 on repeat: the first fifty teach the game.
constexpr std::int64_t kRepeatedLevels = 950;

/// Under the first free name of "PLAYER_DATA_JSON.bad", "PLAYER_DATA_JSON.2.bad", ..., as a damaged file is kept.
void KeepAside(CloudStore& cloud, const std::string& value) {
    for (int number = 1;; ++number) {
        const std::string key = Files::AsideName(CloudSaveStaticKeys::PLAYER_DATA, number);
        if (!cloud.HasKey(key)) {
            cloud.SetString(key, value);
            return;
        }
    }
}

enum class CloudCopy { Adopted, None, Unseen };

/// `None` when the cloud has no profile, or has something else, which is then kept aside; `Unseen` when what it has
/// could not be read, so that it can neither be kept aside nor be written over.
CloudCopy AdoptCloudProfile() {
    CloudStore& cloud = Services::Get<CloudStore>();
    if (!cloud.HasKey(CloudSaveStaticKeys::PLAYER_DATA))
        return CloudCopy::None;
    std::string value;
    try {
        value = cloud.GetString(CloudSaveStaticKeys::PLAYER_DATA);
    } catch (const std::exception& error) {
        Log::Warning("The cloud copy cannot be read: {}", error.what());
        return CloudCopy::Unseen;
    }
    try {
        Misfits misfits;
        auto copy = ParseSavedRecord<Player>(value, misfits);
        for (const std::string& key : misfits)
            Log::Warning("The value of {} in the cloud copy does not fit, so it takes its default", key);
        // Every profile is past level 0 before its first save; this is some other object.
        if (copy.Level < 1)
            throw std::runtime_error("it has no level");
        Log::Info("Cloud Player Level: {}", copy.Level);
        copy.Repair();
        Player::SetPlayer(std::move(copy), false);
        return CloudCopy::Adopted;
    } catch (const std::exception& error) {
        Log::Warning("The cloud copy is not a profile: {}", error.what());
        KeepAside(cloud, value);
        return CloudCopy::None;
    }
}

} // namespace

void LevelDataManager::AwakeSingleton() {
    CloudStore& cloud = Services::Get<CloudStore>();
    cloud.onSynchronizeComplete.Subscribe(*this, [this](bool succeeded) { OnSynchronizeComplete(succeeded); });
    // Before anything is adopted: the cloud's copy may be older than the device's.
    Player::SendWhatTheCloudLacks();
    cloud.Synchronize();
}

void LevelDataManager::OnEnable() {
    Listen(UIBuyBoostersPopup::OnBoosterPurchased, [this](const BoosterDefinition&) { RefreshSendedData(); });
}

void LevelDataManager::OnDisable() { Services::Get<CloudStore>().onSynchronizeComplete.Unsubscribe(*this); }

void LevelDataManager::OnSynchronizeComplete(bool succeeded) {
    Log::Info("Cloud sync status: {}", succeeded ? "True" : "False");
    if (succeeded)
        Player::CloudCaughtUp();
    const CloudCopy copy = succeeded ? AdoptCloudProfile() : CloudCopy::Unseen;
    const bool adopted = copy == CloudCopy::Adopted;
    if (!adopted)
        Log::Warning("Cloud sync failed! Local data kullanılacak.");
    Player::GetPlayer();
    if (copy != CloudCopy::Unseen && !Player::MayUpload()) {
        Player::AllowUploads();
        // The cloud holds no profile: this one becomes its copy.
        if (!adopted && Services::Get<CloudStore>().HasActiveUser())
            Player::Upload(WriteRecord(Player::ins(), false));
    }
    if (const auto store = IAPHelper::Instance(); store && copy != CloudCopy::Unseen)
        store->OnCloudRead(adopted);
    Initialize();
    OnCloudDataFetched.Raise();
}

void LevelDataManager::Initialize() {
    if (!handOverPending_)
        sendedData = {};
    LoadJsonFile();
}

void LevelDataManager::LoadJsonFile() {
    auto text = Assets::Read(kLevelFile);
    if (!text)
        return Log::Warning("Loading {} returned nothing", kLevelFile);
    // Synchronisations come during scene changes, where parsing the same list again would show as a stutter.
    if (*text == levelText_ && !levels.data.empty())
        return;
    try {
        auto records = ParseRecord<std::vector<LevelDataItem>>(*text);
        levels.data.clear();
        for (LevelDataItem& record : records)
            levels.data.push_back(std::make_shared<LevelDataItem>(std::move(record)));
        levelText_ = std::move(*text);
    } catch (const std::exception& error) {
        Log::Error("Cannot load {}: {}", kLevelFile, error.what());
    }
}

LevelRecord LevelDataManager::GetLevelDataNew(std::int64_t level) const {
    const auto count = std::int64_t(levels.data.size());
    if (count == 0)
        return std::make_shared<LevelDataItem>();
    if (level >= count)
        level -= ((level - count) / kRepeatedLevels + 1) * kRepeatedLevels;
    return levels.data[std::max<std::int64_t>(level, 0)];
}

LevelRecord LevelDataManager::CurrentLevel() const { return GetLevelDataNew(std::int64_t(Player::ins().Level) - 1); }

void LevelDataManager::SetSendingData(bool isEventActive, const std::string& taskID,
                                      const std::vector<int>& selectedBoostID) {
    SetCurrentLevel();
    SetIsEventActive(isEventActive, taskID);
    SetBoosterID(selectedBoostID);
    SetLive();
    SetBoosters();
    handOverPending_ = true;
}

void LevelDataManager::RefreshSendedData() {
    if (const auto event = EventManager::Instance(); event && event->targetObjectItem)
        SetSendingData(event->isEventActive, event->targetObjectItem->name, {});
}

void LevelDataManager::SetCurrentLevel() {
    if (FindFirst<MenuScene>())
        sendedData.levelData = GetLevelDataNew(Player::ins().Level);
}

void LevelDataManager::SetIsEventActive(bool value, const std::string& taskID) {
    sendedData.isEventActive = value;
    sendedData.eventTaskID = value ? taskID : "";
}

void LevelDataManager::SetBoosterID(const std::vector<int>& values) { sendedData.selectedBoosterIDs = values; }

void LevelDataManager::SetLive() { sendedData.sendedLive = StoredSettings::GetInt("num_lives"); }

void LevelDataManager::SetBoosters() {
    for (SendedBooster& row : dataBoostList)
        if (row.tokenType != TokensType::None)
            row.amount = Player::ins().Tokens.Count(row.tokenType);
    sendedData.sendedBoostList = dataBoostList;
}
