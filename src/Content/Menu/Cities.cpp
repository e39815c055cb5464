/*
 * Turns a fixed table of stops into the road data for the whole trip. RoadList pairs each stop's
 * city with the next stop's and puts the stop's four pieces of countryside between them. The
 * prefabs it returns are functions, so pictures are loaded and perches and turning parts added
 * when one is run on a root. Cities and countryside both go through AddScenery, which gives them
 * the same width.
 */
#include "Content/Menu/Cities.h"

#include "Content/Kit/Widgets.h"

namespace {

/// A part of a picture that turns. Places here are in the pictures' own units, a hundred to the world's one,
/// from the left edge and up from the ground.
struct Rotor {
    const char* picture = nullptr;
    Vec2 hub{0};
    float size = 0;
    float secondsPerTurn = 0;
};

struct Stop {
    int level;
    const char* name; ///< Of its picture, and of its term after "City".
    const char* flag;
    std::array<const char*, 4> countryside; ///< On the way to the next stop.
    std::vector<Vec2> perches;
    Rotor rotor{};
};

// The levels rise down the table, and the order is the route, so a new stop belongs between its
// neighbours in level. The static table is filled on the first call and then stays put, which
// keeps the returned reference valid.
const std::vector<Stop>& Stops() {
    static const std::vector<Stop> stops{
        {1, "London", "🇬🇧", {"Meadow", "Farm", "Forest", "Tulips"}, {{250, 222}}, {"FerrisWheel", {660, 290}, 400, 60}},
        {11, "Amsterdam", "🇳🇱", {"Tulips", "Farm", "Meadow", "Forest"}, {{560, 352}}, {"Sails", {380, 380}, 360, 14}},
        {21, "Berlin", "🇩🇪", {"Forest", "Mountains", "Meadow", "Farm"}, {{470, 324}}},
        {31, "Paris", "🇫🇷", {"Farm", "Meadow", "Mountains", "Forest"}, {{690, 300}}},
        {46, "Rome", "🇮🇹", {"Meadow", "Farm", "Mountains", "Coast"}, {{360, 372}}},
        {61, "Istanbul", "🇹🇷", {"Meadow", "Coast", "Desert", "Desert"}, {}},
        {81, "Cairo", "🇪🇬", {"Desert", "Coast", "Forest", "Mountains"}, {{400, 420}}},
        {101, "Bergen", "🇳🇴", {"Mountains", "Forest", "Coast", "Meadow"}, {{303, 262}}},
        {126, "NewYork", "🇺🇸", {"Farm", "Mountains", "Desert", "Coast"}, {{690, 380}}},
        {151, "Rio", "🇧🇷", {"Coast", "Forest", "Desert", "Coast"}, {}},
        {181, "Sydney", "🇦🇺", {"Desert", "Coast", "Forest", "Mountains"}, {{640, 400}}},
        {221, "Tokyo", "🇯🇵", {"Mountains", "Forest", "Farm", "Meadow"}, {}},
    };
    return stops;
}

// Moves the origin from the picture's left edge to its middle: London's wheel hub at {660, 290}
// becomes {6.6 - 5.12, 2.9} = {1.48, 2.9}.
Vec2 InWorld(Vec2 picturePlace) { return picturePlace / 100.f - Vec2(kPieceWidth / 2, 0); }

void AddRotor(Object& city, const Rotor& rotor) {
    const Vec2 hub = InWorld(rotor.hub);
    const Box box = Box::At(Anchor::Bottom, hub.x, hub.y, rotor.size / 100, rotor.size / 100);
    Object& part = AddImage(city, box, std::string("Cities/") + rotor.picture).object();
    // The last angle is one full turn from the first, so a repeat starts where the turn before it
    // ended. Linear easing keeps the pace even across that seam.
    AddIdleMotion(part, Clip(rotor.secondsPerTurn).Roll(part, {{0, 0}, {rotor.secondsPerTurn, -360, Ease::Linear}}));
}

CityPrefab PrefabOf(const Stop& stop) {
    const std::string term = std::string("City") + stop.name;
    // Captures copies of the stop and the term, so the prefab does not lean on PrefabOf's
    // arguments when it is run later.
    const auto build = [stop, term](Object& root) {
        AddScenery(root, std::string("Cities/") + stop.name);
        auto& city = root.Add<City>();
        city.cityName = term;
        city.cityIdleScale = Vec2(0.7f);
        for (const Vec2 perch : stop.perches)
            city.cityIdlePositions.emplace_back(
                root.Child("Perch", Box::At(Anchor::Bottom, InWorld(perch).x, InWorld(perch).y, 0, 0)));
        if (stop.rotor.picture)
            AddRotor(root, stop.rotor);
    };
    return {build, term, Sprites::Emoji(stop.flag)};
}

} // namespace

void AddScenery(Object& root, const std::string& picture) {
    const Sprite sprite = Sprites::Load(picture);
    root.name = sprite->name;
    // A picture twice as wide as high stands 5.12 high. One taller than wide counts as square, so
    // with Stretch it is squashed to 10.24 by 10.24 and does not tower over the rest.
    root.SetBox(Box::Sized(kPieceWidth, kPieceWidth / std::max(sprite->Aspect(), 1.f)).Pivot(Anchor::Bottom));
    root.Add<Image>(sprite).fit = Image::Fit::Stretch;
}

std::vector<Roads> RoadList() {
    const std::vector<Stop>& stops = Stops();
    std::vector<Roads> list;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        RoadData road{.plainRoadData = {},
                      .startCityPrefab = PrefabOf(stops[i]),
                      .endCityPrefab = PrefabOf(stops[(i + 1) % stops.size()])};
        for (const std::string land : stops[i].countryside)
            road.plainRoadData.plainRoadsPrefabs.emplace_back(
                [land](Object& root) { AddScenery(root, "Countryside/" + land); });
        list.push_back({std::move(road), stops[i].level});
    }
    return list;
}
