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
    std::int64_t boardNumber = 0;
    const LevelRecord record = LevelDataManager::Instance()->GetLevelDataNew(std::max(level, 1) - 1);
    for (const ItemLevelData& goal : record->goals)
        boardNumber += goal.count;
    difficultyText->SetText(Term(DifficultyTerm(boardNumber)).Upper());
}

const char* UILevelLocation::DifficultyTerm(std::int64_t boardNumber) {
    if (boardNumber < 0 || boardNumber > 21)
        return "VeryHard";
    return boardNumber > 14 ? "Hard" : boardNumber > 7 ? "Medium" : "Easy";
}

void UILevelLocation::Show(const CityPrefab& location) {
    level = Player::ins().Level;
    levelText->SetText(std::to_string(level));
    locationText->SetText(Term(location.cityName));
    flagImage->sprite = location.flag;
}
