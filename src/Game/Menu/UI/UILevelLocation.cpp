#include "Game/Menu/UI/UILevelLocation.h"

#include "Game/Data/LevelDataManager.h"
#include "Game/Menu/Road/RoadManager.h"
#include "Game/Profile/Player.h"

void UILevelLocation::Initialize() {
    // By level, since after a drive the road that is built still starts in the city left behind.
    Show(RoadManager::Instance()->EntryFor(Player::ins().Level).roadData.startCityPrefab);
    InitializeDifficulty();
}

void UILevelLocation::InitializeEndCity() { Show(RoadManager::Instance()->currentRoadData.endCityPrefab); }

void UILevelLocation::InitializeDifficulty() {
    const LevelRecord record = LevelDataManager::Instance()->GetLevelDataNew(std::max(level, 1) - 1);
    // A level listed without a label shows none.
    if (record->difficulty.empty())
        difficultyText->SetText("");
    else
        difficultyText->SetText(Term(record->difficulty).Upper());
}

void UILevelLocation::Show(const CityPrefab& location) {
    level = Player::ins().Level;
    levelText->SetText(std::to_string(level));
    locationText->SetText(Term(location.cityName));
    flagImage->sprite = location.flag;
}
