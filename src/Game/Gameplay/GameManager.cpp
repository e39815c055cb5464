/*
 * Builds a level from its record and then decides when it is won. StartLevel fills questDictionary
 * before it spawns anything, and that map alone says what is still to be collected. From then on
 * ObjectForMatch events drive the counts: a collected object lowers its kind's count, one thrown
 * back raises it, and a destroyed one leaves the two field lists. When the last kind leaves the
 * map, CheckWin raises the player's level and AnnounceWin tells the scene.
 */
#include "Game/Gameplay/GameManager.h"

#include "Engine/Application.h"
#include "Engine/Core/Random.h"
#include "Engine/Input/Input.h"
#include "Game/Data/LevelDataManager.h"
#include "Game/Data/PrefabLoader.h"
#include "Game/Gameplay/Powerup/Strengths.h"
#include "Game/Gameplay/QuestContainerUI.h"
#include "Game/Gameplay/SelectionDetection.h"
#include "Game/Gameplay/TaskModule/TaskFlowManager.h"
#include "Game/Gameplay/TimeManager.h"
#include "Game/Profile/Player.h"
#include "Game/Utility/FirebaseManager.h"

namespace {

constexpr int kMostEventObjects = 2;
// Of the spawn volume's height, the share at its bottom in which buried goal objects are scattered, and the share at
// its top in which the others are, where the level lays its goal objects out so. The objects settle in about the
// order of their heights, so that buried goal objects lie under most of the board.
constexpr float kGoalBand = 0.3f;

// A missing prefab is logged and comes back empty, so callers test the result before they
// instantiate it.
Template LoadItem(const ItemLevelData& entry) {
    Template prefab = PrefabLoader::LoadPrefabByCategoryAndName(entry.categoryName, entry.id);
    if (!prefab)
        Log::Error("ITEM NOT FOUND IN RESOURCE");
    return prefab;
}

} // namespace

void GameManager::OnCreate() {
    Singleton::OnCreate();
    // The bounds are taken once; moving or scaling the spawn area later does not move the spawn
    // points.
    _spawnAreaBounds = _spawnArea->Get<Collider>()->WorldBounds();
}

void GameManager::OnEnable() {
    Listen(ObjectForMatch::OnItemDestroyed, &GameManager::OnItemDestroyedGameObject);
    Listen(ObjectForMatch::OnItemCollected, &GameManager::CheckQuest);
    Listen(ObjectForMatch::OnItemThrowedPool, &GameManager::OnQuestItemThrowedPool);
}

void GameManager::OnDisable() {
    CancelCalls();
    StopRoutines();
}

void GameManager::OnUpdate() {
    if (!Application::Get().Options().developerKeys || !Input::KeyPressed("W"))
        return;
    // The level stops at the largest int, since signed overflow is undefined. The win is announced
    // directly, because CheckWin would refuse it while goals are open.
    int& level = Player::ins().Level;
    level += level < std::numeric_limits<int>::max() ? 1 : 0;
    Player::Save(false, false);
    AnnounceWin();
}

Task<> GameManager::StartLevel() {
    currentLevelData = LevelDataManager::Instance()->CurrentLevel();
    // A start is drawn from the level's own stream, so that under a fixed seed each level samples its starts apart
    // from the others, although the same few numbers are drawn on the way to nearly every level.
    Random::StartStream(std::uint64_t(Player::ins().Level));
    // emplace keeps the first entry of a kind and refuses a second. Without the throw, entries of
    // 3 and 6 for one kind would spawn 9 objects but count 3, and the goal would close too early.
    for (const ItemLevelData& goal : currentLevelData->goals)
        if (!questDictionary.emplace(goal.id, goal.count).second)
            throw std::runtime_error("The level names the goal '" + goal.id + "' twice");
    SpawnQuestContainer();
    SpawnNormalObjects();
    SpawnEventObjects();

    // The clock runs for one frame, so that it shows the full time during the start tasks.
    _timeManager->StartTime(currentLevelData->duration);
    co_await Reach(Phase::Late);
    _timeManager->StopTime();
    gameStartSequence->StartGameTasks();
    LevelDataManager::Instance()->HandOverDone();
    FirebaseManager::Instance()->ScreenNameFirebaseCall("GameScene");
}

void GameManager::SpawnQuestContainer() {
    // One draw places all goals of the level together. With buriedGoals at 0.25, a draw below 0.25
    // gives the band from 0 to 0.3 and a higher one the band from 0.7 to 1. A negative value makes
    // no draw and leaves the band empty, so goals spread through the whole volume.
    std::optional<Band> band;
    if (const float buried = currentLevelData->buriedGoals; buried >= 0)
        band = Random::Float(0, 1) < buried ? Band{0, kGoalBand} : Band{1 - kGoalBand, 1};
    for (const ItemLevelData& goal : currentLevelData->goals) {
        SpawnQuestContainerUI(goal, true);
        for (int i = 0; i < goal.count; ++i)
            SpawnQuestObjects(goal, band);
    }
}

void GameManager::SpawnQuestContainerUI(const ItemLevelData& questObjects, bool isLevelStart) {
    const auto card = Instantiate(_questContainerUIPrefab, _questArea).Get<QuestContainerUI>();
    const Template prefab = LoadItem(questObjects);
    if (!prefab)
        return;
    Object& copy = Instantiate(prefab);
    copy.name = "QUEST CONTAINER ITEM";
    const auto item = copy.GetBelow<ObjectForMatch>();
    // The copy on the card is for show: with its collider off it does not collide as a field
    // object does.
    item->object().SetLocalPosition(Vec3(0)).Get<Collider>()->SetEnabled(false);
    item->SetLayer(false);
    item->OutLineOnOff(true, kWhite);
    item->myData.CategoryID = questObjects.id;
    item->myData.PlacedIndex = ObjectForMatch::kOnGoalCard;
    item->CreateNewOutline();

    questContainerObjects.push_back(item);
    questContainerUis.push_back(card);
    // A card made after the start stands for a goal reopened in play, so it shows kSnowballObjects
    // and not the level's count.
    card->UpdateUI(questObjects, isLevelStart ? questObjects.count : Strength::kSnowballObjects);
    card->SetItemPosition(copy);
}

void GameManager::SpawnQuestObjects(const ItemLevelData& entry, std::optional<Band> band) {
    if (const auto item = SpawnOnField(entry, SearchListType::Quest, band))
        item->myParent->name += " QUEST ITEM";
}

void GameManager::SpawnNormalObjects() {
    for (const ItemLevelData& entry : currentLevelData->board)
        for (int i = 0; i < entry.count; ++i)
            SpawnOnField(entry, SearchListType::Pool, {});
}

void GameManager::SpawnEventObjects() {
    const SendedData& handOver = LevelDataManager::Instance()->sendedData;
    if (!handOver.isEventActive)
        return;
    // The number of passes is drawn once, before the first object spawns; a draw of 0 spawns none.
    // These objects go into eventObjects and not into the two field lists, so ClaimObjects does
    // not find them.
    for (int left = Random::Int(0, kMostEventObjects); left > 0; --left) {
        if (const Template prefab = PrefabLoader::LoadPrefabByNameViaEvent(handOver.eventTaskID))
            eventObjects.emplace_back(Scatter(prefab))->myData.IsEventObject = true;
        else
            Log::Error("EVENT ITEM NOT FOUND IN RESOURCE CHECK NAME OR SENDED DATA NAME");
    }
}

Ref<ObjectForMatch> GameManager::SpawnOnField(const ItemLevelData& entry, SearchListType listType,
                                              std::optional<Band> band) {
    const Template prefab = LoadItem(entry);
    if (!prefab)
        return {};
    ObjectForMatch& item = Scatter(prefab, band);
    // This id is the key under which CheckQuest looks the object up in questDictionary, so it must
    // equal the goal's id.
    item.myData.CategoryID = entry.id;
    item.myData.PlacedIndex = ObjectForMatch::kOnField;
    AddObjectInList(item, listType);
    return item;
}

ObjectForMatch& GameManager::Scatter(const Template& prefab, std::optional<Band> band) const {
    // The position is drawn in a statement of its own, before the rotation. As two arguments of
    // one call, the draws could come in either order.
    Vec3 position = GetRandomCenteredSpawnPoint();
    if (band) {
        // The same draws as anywhere, squeezed into the band.
        const float low = _spawnAreaBounds.Min().y, height = 2 * _spawnAreaBounds.extents.y;
        // Maps the height linearly, so an even spread stays even. With low 2, height 10 and the
        // band from 0.7 to 1, a draw at y = 7 lies halfway up and lands at 2 + 10 * (0.7 + 0.3 * 5
        // / 10) = 10.5. The volume needs a height above zero for the division.
        position.y = low + height * (band->bottom + (band->top - band->bottom) * (position.y - low) / height);
    }
    return *Instantiate(prefab, position, GetRandomSpawnRotation()).GetBelow<ObjectForMatch>();
}

Vec3 GameManager::GetRandomSpawnPoint() const { return Random::PointIn({Vec3(0), _spawnAreaBounds.extents}); }

// Braces fix the order of the three draws from left to right; function arguments in parentheses
// would leave it to the compiler.
Quat GameManager::GetRandomSpawnRotation() {
    return Euler(Vec3{Random::Int(0, 359), Random::Int(0, 359), Random::Int(0, 359)});
}

GameManager::Objects& GameManager::List(SearchListType listType) {
    switch (listType) {
    case SearchListType::Pool: return normalSpawnedObjects;
    case SearchListType::Quest: return questSpawnedObjects;
    }
    throw std::invalid_argument("listType");
}

void GameManager::AddObjectInList(ObjectForMatch& objectFM, SearchListType listType) {
    List(listType).emplace_back(objectFM);
}

// The object does not say which list holds it, so both are searched; erasing from a list without
// it changes nothing.
void GameManager::OnItemDestroyedGameObject(ObjectForMatch& deletedItem) {
    std::erase(questSpawnedObjects, Ref(deletedItem));
    std::erase(normalSpawnedObjects, Ref(deletedItem));
}

void GameManager::QuestContainerOutline(bool value) {
    for (const auto& copy : questContainerObjects)
        if (copy)
            copy->OutLineOnOff(value, kWhite);
}

// Searches the level's own entries and not questDictionary, so a kind that is already complete is
// still found.
std::optional<ItemLevelData> GameManager::GetQuestItemData(const std::string& itemID) const {
    const auto& goals = currentLevelData->goals;
    const auto found = std::ranges::find(goals, itemID, &ItemLevelData::id);
    return found == goals.end() ? std::nullopt : std::optional(*found);
}

Ref<Object> GameManager::GetQuestItem(const ObjectForMatch& findingObject) const {
    for (const auto& copy : questContainerObjects)
        if (copy && copy->myData.CategoryID == findingObject.myData.CategoryID)
            return copy->myParent;
    return {};
}

// Keeps the list's order, skips empty entries and objects that are not free, and may return fewer
// than count.
GameManager::Objects GameManager::GetGroundItem(const std::string& categoryID, int count, const Objects& selectedList) {
    Objects picked;
    for (const auto& item : selectedList)
        if (int(picked.size()) < count && item && item->myData.CategoryID == categoryID && item->IsFree())
            picked.push_back(item);
    return picked;
}

// Tries the kind of each entry in turn and settles for the first that yields something, even if it
// is short of count. In the list A, B, C, B with A not free and a count of 3, the result is the
// two Bs.
GameManager::Objects GameManager::GetRandomCategoryObjects(SearchListType searchType, int count) {
    const Objects& source = List(searchType);
    for (const auto& item : source)
        if (Objects picked = item ? GetGroundItem(item->myData.CategoryID, count, source) : Objects(); !picked.empty())
            return picked;
    return {};
}

GameManager::Objects GameManager::ClaimObjects(SearchListType searchType, int count) {
    Objects claimed = GetRandomCategoryObjects(searchType, count);
    for (const auto& item : claimed)
        item->MarkObject(true);
    return claimed;
}

// The count drops inside the condition, and just for a kind that is still open. From 2, the first
// object leaves 1 and returns; the second reaches 0, removes the kind and checks for the win.
void GameManager::CheckQuest(ObjectForMatch& collectedObject) {
    const auto goal = questDictionary.find(collectedObject.myData.CategoryID);
    if (goal == questDictionary.end() || --goal->second != 0)
        return;
    questDictionary.erase(goal);
    CheckWin();
}

// Undoes one collection: 1 left becomes 2. A kind that has already left the map stays complete.
void GameManager::OnQuestItemThrowedPool(ObjectForMatch& throwedObject) {
    if (const auto goal = questDictionary.find(throwedObject.myData.CategoryID); goal != questDictionary.end())
        ++goal->second;
}

// GameEnded keeps a won level from being counted twice. It is also set during an unpaid time-out,
// so a last goal that arrives then does not win yet; TimeOutPopup clears the flag and calls this
// again.
void GameManager::CheckWin() {
    if (!questDictionary.empty() || GameEnded)
        return;
    SelectionDetection::OnSelectionModeChange.Raise(false);
    Log::Info("Görev Tamamlandı");
    // The level goes up before the announcement, because WellDonePopup reads Level as the number
    // after the one just won.
    Player::ins().AddLevel(1);
    AnnounceWin();
    FirebaseManager::Instance()->UpdatePlayerLevel();
}

// won_ is set first, so that listeners already see IsWon as true. GameEnded is set last, so it
// stands whatever a listener did to it.
void GameManager::AnnounceWin() {
    won_ = true;
    OnAllTargetGathered.Raise();
    GameEnded = true;
}
