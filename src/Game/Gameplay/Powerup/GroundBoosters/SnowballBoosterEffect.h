#pragma once

#include "Engine/Scene/Component.h"

class GameManager;
class ObjectForMatch;
struct ItemLevelData;

/// Brings back `Strength::kSnowballObjects` objects of the goal kind that was last destroyed when a snowball explodes.
/// Their card counts them; what the level needs for a win does not change.
class SnowballBoosterEffect : public Component {
public:
    /// For each object that came back while its goal card was there.
    static inline Event<ObjectForMatch&> OnItemRespawned;

    Ref<GameManager> _gameManager;

private:
    void OnEnable() override;
    void CheckItemID(ObjectForMatch& explodedItem);
    void CheckGroundBooster(Object& explodePoint);
    void SpawnQuestItem(const Object& explodePoint, const ItemLevelData& questItemData, bool updateDataRequest);

    std::optional<std::string> explodedQuestCategoryID;
};
