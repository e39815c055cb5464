#pragma once

#include "Game/Data/SendedData.h"
#include "Game/Utility/Singleton.h"

/// Keeps the level list and the hand-over record for the whole run, and gates the boot on the cloud.
class LevelDataManager : public Orvenne::Singleton<LevelDataManager> {
public:
    /// The profile and the level list are ready. It follows every synchronisation, not only the first.
    static inline Event<> OnCloudDataFetched;

    LevelSO levels;
    std::vector<SendedBooster> dataBoostList; ///< Row i is the kind whose `TokensType` value is i.
    SendedData sendedData;

    /// By index from 0. Past the end the later levels repeat; never null.
    LevelRecord GetLevelDataNew(std::int64_t level) const;
    /// The record of the level that the player is at.
    LevelRecord CurrentLevel() const;

    void OnSynchronizeComplete(bool succeeded);
    void Initialize();
    void LoadJsonFile();

    void SetSendingData(bool isEventActive, const std::string& taskID, const std::vector<int>& selectedBoostID);
    void RefreshSendedData();
    /// The play scene has read the record; until then no synchronisation renews it.
    void HandOverDone() { handOverPending_ = false; }

    void SetCurrentLevel();
    void SetIsEventActive(bool value, const std::string& taskID);
    void SetBoosterID(const std::vector<int>& values);
    void SetLive();
    void SetBoosters();

private:
    void AwakeSingleton() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string levelText_;
    bool handOverPending_ = false;
};
