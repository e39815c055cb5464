#include "Game/Gameplay/Powerup/GroundBoosters/SnowballBoosterEffect.h"

#include "Engine/Tween/Motions.h"
#include "Game/Data/PrefabLoader.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/Powerup/GroundBoosters/SnowballBooster.h"
#include "Game/Gameplay/Powerup/Strengths.h"
#include "Game/Gameplay/QuestContainerUI.h"
#include "Game/Gameplay/TimeManager.h"

#include <algorithm>

void SnowballBoosterEffect::OnEnable() {
    Listen(SnowballBooster::OnSnowballExplode, &SnowballBoosterEffect::CheckGroundBooster);
    Listen(ObjectForMatch::OnItemDestroyed, &SnowballBoosterEffect::CheckItemID);
}

void SnowballBoosterEffect::CheckItemID(ObjectForMatch& explodedItem) {
    if (_gameManager->GetQuestItem(explodedItem))
        explodedQuestCategoryID = explodedItem.myData.CategoryID;
}

void SnowballBoosterEffect::CheckGroundBooster(Object& explodePoint) {
    const auto goal = explodedQuestCategoryID ? _gameManager->GetQuestItemData(*explodedQuestCategoryID) : std::nullopt;
    if (!goal)
        return;
    // A card that is closing goes whatever it is told, so it counts as gone.
    const bool hasCard = std::ranges::any_of(_gameManager->questContainerUis, [&](const auto& card) {
        return card && !card->IsClosing() && card->GetQuestItemLevelData().id == goal->id;
    });
    if (!hasCard)
        _gameManager->SpawnQuestContainerUI(*goal, false);
    SpawnQuestItem(explodePoint, *goal, hasCard);
}

void SnowballBoosterEffect::SpawnQuestItem(const Object& explodePoint, const ItemLevelData& questItemData,
                                           bool updateDataRequest) {
    for (int i = 0; i < Strength::kSnowballObjects; ++i) {
        const Template prefab = PrefabLoader::LoadPrefabByCategoryAndName(questItemData.categoryName, questItemData.id);
        if (!prefab) {
            Log::Error("ITEM NOT FOUND ON RESOURCE");
            continue;
        }
        Object& body = Instantiate(prefab, explodePoint.Position());
        body.name += " QUEST ITEM";
        ObjectForMatch& item = *body.GetBelow<ObjectForMatch>();
        item.myData.CategoryID = questItemData.id;
        _gameManager->AddObjectInList(item, SearchListType::Quest);
        _gameManager->RaiseGoal(questItemData.id, 1);
        JumpTo(item.myParent, _gameManager->GetRandomCenteredSpawnPoint(), 1, 1, 0.5f).On(TimeManager::FieldTime());
        if (updateDataRequest)
            OnItemRespawned.Raise(item);
    }
}
