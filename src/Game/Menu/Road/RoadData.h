#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

/// On the root of a city's skyline.
class City : public Component {
public:
    std::string cityName;                       ///< A term.
    std::vector<Ref<Object>> cityIdlePositions; ///< Where birds land.
    Vec2 cityIdleScale{0.07f};                  ///< Of a bird that lands.
};

/// A city's template, with what signs and panels tell of it without building it.
struct CityPrefab {
    Template build;
    std::string cityName;
    Sprite flag;
};

enum class RoadType { UK, USA };

struct PlainRoadData {
    std::vector<Template> plainRoadsPrefabs; ///< The four pieces of countryside between two cities.
};

struct RoadData {
    RoadType roadType = RoadType::UK;
    PlainRoadData plainRoadData;
    CityPrefab startCityPrefab;
    CityPrefab endCityPrefab;
};

struct Roads {
    RoadData roadData;
    int transitionLevel = 1; ///< The player arrives in the start city at this level.
};
