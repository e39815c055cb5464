/*
 * Lays out one stretch of the trip, from a city through countryside to the next, and picks the
 * sequence that opens the visit from the player's level and isReturn. InitializeBackRoads sets
 * isTransitionMode, which Initialize reads further down, so the roads must come first. The sign
 * looks up its city separately, since it names the next one even when the road is laid for the
 * level before.
 */
#include "Game/Menu/Road/RoadManager.h"

#include "Engine/Ui/Text.h"
#include "Game/Event/EventManager.h"
#include "Game/Menu/MenuManager.h"
#include "Game/Menu/SequenceManager.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Core/SoundManager.h"
#include "Game/Utility/Captions.h"

#include <algorithm>

namespace {

constexpr float kFirstPieceX = 10.24f;
constexpr int kPiecesBetweenCities = 4;
constexpr Vec3 kTriggerPlace{-6.7f, 0, -3.4f};

} // namespace

void RoadManager::Initialize() {
    const int level = Player::ins().Level;
    InitializeBackRoads(level);
    InitializeFrontRoads();
    InitializeFlowers();
    InitializeCloudPool();
    InitializeSign(level);
    if (!MenuManager::Instance()->isReturn) {
        InitializeBirdPool();
        ActivateBirdPools();
    } else if (!isTransitionMode) {
        // Queued behind the "FadeInAll" that InitializeBackRoads has asked for in this case.
        SequenceManager::Instance()->StartSpecificSequence("FillObjects");
    }
    carSelf->SetActive(true);
}

const Roads& RoadManager::EntryFor(int level) const {
    // Starting from the lowest entry gives a level below all cities an answer too. With cities at
    // 1, 10 and 20, level 15 finds the one at 10. The result points into roadDatas, so it must not
    // outlive a change to that list.
    const Roads* entry = &*std::ranges::min_element(roadDatas, {}, &Roads::transitionLevel);
    for (const Roads& each : roadDatas)
        if (each.transitionLevel <= level && each.transitionLevel > entry->transitionLevel)
            entry = &each;
    return *entry;
}

void RoadManager::InitializeBackRoads(int level) {
    isTransitionMode = level == EntryFor(level).transitionLevel;
    // A drive needs a level just won that reaches a city, and level 1 has no stretch before it to
    // drive.
    const bool drives = isTransitionMode && MenuManager::Instance()->isReturn && level != 1;
    // Asking for the level before picks the previous entry. With cities at 1 and 10, a win that
    // leads to level 10 lays the road of entry 1 and drives to its end city.
    SpawnBackRoads(drives ? level - 1 : level);
    SequenceManager::Instance()->StartSpecificSequence(drives ? "DestinationStart" : "FadeInAll");
}

void RoadManager::SpawnBackRoads(int level) {
    currentRoadData = EntryFor(level).roadData;
    const auto lay = [this](const Template& prefab, float x) -> Object& {
        Object& piece = Instantiate(prefab, backRoadParent);
        return piece.SetLocalPosition({backRoadParent->PointToLocal({x, 0, 0}).x, piece.LocalPosition().y, 0});
    };
    startCity = Instantiate(currentRoadData.startCityPrefab.build, backRoadParent).SetLocalPosition(Vec3(0));

    const std::vector<Template>& backRoadPrefabs = currentRoadData.plainRoadData.plainRoadsPrefabs;
    backRoadSegments.clear();
    float x = kFirstPieceX;
    // Each piece is laid at the current x, which then grows by that piece's own width, so pieces
    // of different widths still join. A list with fewer than four pieces makes at() throw.
    for (int i = 0; i < kPiecesBetweenCities; ++i)
        x += WidthOf(*backRoadSegments.emplace_back(lay(backRoadPrefabs.at(i), x)));

    Object& endCity = Instantiate(currentRoadData.endCityPrefab.build, backRoadParent);
    endCity.SetLocalPosition({endCityArea->Position().x, 0, 0});
    Instantiate(destinationTriggerPrefab, endCity).SetLocalPosition(kTriggerPlace);

    // One more piece follows the end city, so that the countryside goes on behind it.
    Object& beyond = lay(backRoadPrefabs.front(), x + WidthOf(endCity));
    beyond.SetAnchoredPosition({beyond.LocalPosition().x, 0});
    // MoveBackRoads shifts only what is in this list, so the cities must join it or they would
    // stand still. The trigger is a child of the end city and travels with it.
    backRoadSegments.insert(backRoadSegments.end(), {startCity, endCity, beyond});
}

void RoadManager::InitializeSign(int level) {
    const Roads* next = nullptr;
    // The comparison is strict, so a city just reached is not announced again. With cities at 1,
    // 10 and 20, level 10 shows the one at 20, and level 20 finds none.
    for (const Roads& each : roadDatas)
        if (each.transitionLevel > level && (!next || each.transitionLevel < next->transitionLevel))
            next = &each;

    // Beyond the last city the sign points home.
    const Roads& shown = next ? *next : *std::ranges::min_element(roadDatas, {}, &Roads::transitionLevel);
    roadSignEndText->SetText(Term(shown.roadData.startCityPrefab.cityName));
    roadSignEndLevelText->SetText(next ? LevelCaption(next->transitionLevel) : Caption());
    roadSignEndLevelText->object().SetActive(next != nullptr);
}

void RoadManager::LocalizationSign() { InitializeSign(Player::ins().Level); }

void RoadManager::ConfetiesEnableDisable(bool value) {
    for (const Ref<Object>& confetti : confeties)
        confetti->SetActive(value);
    // Switching off is silent and leaves the event alone, while each call with true resets it
    // again.
    if (!value)
        return;
    SoundManager::instance->PlaySound("fireworks");
    EventManager::Instance()->ResetEventForNewCity();
}
