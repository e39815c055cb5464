#pragma once

#include "Game/Data/LevelData.h"
#include "Game/Gameplay/ObjectForMatch.h"
#include "Game/Gameplay/Utils/Singleton.h"

#include <map>

class QuestContainerUI;
class TaskFlowManager;
class TimeManager;

/// The play scene's two lists of field objects: the board's and the goals'.
enum class SearchListType { Pool, Quest };

/// Sets the level up, keeps the lists of what is on the field, counts the goals down and declares the win.
class GameManager : public Singleton<GameManager> {
public:
    using Objects = std::vector<Ref<ObjectForMatch>>;

    static inline Event<> OnAllTargetGathered;
    static inline Event<> GameOver;

    Ref<TaskFlowManager> gameStartSequence;
    Ref<TimeManager> _timeManager;
    Ref<Object> _spawnArea;
    Ref<Object> _questArea;
    Template _questContainerUIPrefab;

    Objects normalSpawnedObjects;
    Objects questSpawnedObjects;
    Objects questContainerObjects; ///< The goal cards' copies; an entry reads as empty once its card has gone.
    Objects eventObjects;
    std::vector<Ref<QuestContainerUI>> questContainerUis;
    /// How many of each goal kind are still to be collected; a kind leaves it at zero.
    std::map<std::string, int> questDictionary;
    LevelRecord currentLevelData;
    /// Set by the win, and while the time-out has not been paid off.
    bool GameEnded = false;

    bool IsWon() const { return won_; }
    /// Wins the level if no goal is left and it has not ended.
    void CheckWin();
    /// `count` more objects of that kind to collect; a goal that was completed opens again.
    void RaiseGoal(const std::string& kind, int count) { questDictionary[kind] += count; }

    Vec3 GetRandomSpawnPoint() const; ///< From the middle of the spawn volume.
    Vec3 GetRandomCenteredSpawnPoint() const { return _spawnAreaBounds.center + GetRandomSpawnPoint(); }
    static Quat GetRandomSpawnRotation();

    void AddObjectInList(ObjectForMatch& objectFM, SearchListType listType);
    void SpawnQuestContainerUI(const ItemLevelData& questObjects, bool isLevelStart);
    void QuestContainerOutline(bool value);
    /// The level's goal entry of that kind.
    std::optional<ItemLevelData> GetQuestItemData(const std::string& itemID) const;
    /// The root of the copy on the goal card of the object's kind; empty when there is no such card.
    Ref<Object> GetQuestItem(const ObjectForMatch& findingObject) const;

    /// Up to `count` free objects of the first kind in that list that has any. Nothing in it is random.
    Objects GetRandomCategoryObjects(SearchListType searchType, int count);
    /// The same objects, marked as claimed.
    Objects ClaimObjects(SearchListType searchType, int count);
    static Objects GetGroundItem(const std::string& categoryID, int count, const Objects& selectedList);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { StartTask(StartLevel()); }
    void OnUpdate() override;

    Task<> StartLevel();
    void SpawnQuestContainer();
    /// A band of the spawn volume, as shares of its height from the bottom.
    struct Band {
        float bottom = 0;
        float top = 1;
    };
    void SpawnQuestObjects(const ItemLevelData& entry, std::optional<Band> band);
    void SpawnNormalObjects();
    void SpawnEventObjects();
    Ref<ObjectForMatch> SpawnOnField(const ItemLevelData& entry, SearchListType listType, std::optional<Band> band);
    /// Anywhere in the spawn volume, or in that band of it.
    ObjectForMatch& Scatter(const Template& prefab, std::optional<Band> band = {}) const;
    Objects& List(SearchListType listType);

    void CheckQuest(ObjectForMatch& collectedObject);
    void OnQuestItemThrowedPool(ObjectForMatch& throwedObject);
    void OnItemDestroyedGameObject(ObjectForMatch& deletedItem);
    void AnnounceWin();

    Bounds _spawnAreaBounds;
    bool won_ = false;
};
