/*
 * Works out what a player could see and tap in the running level and sums it up as JSON. Field and
 * Creatures gather the objects in play and give each to PointThatReaches, which tries screen
 * points against the game's own picking until one lands on the object. Shown starts from a picture
 * of the models instead, so it also finds objects that show but that none of those points reach.
 * IsInLevel comes first: TakesInput and Describe ask it before they touch the level's objects.
 */
#include "Playtest/LevelView.h"

#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/World.h"
#include "Engine/Storage/Json.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/PointerRouter.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/Layers.h"
#include "Game/Gameplay/Powerup/GroundBoosters/GroundBoosters.h"
#include "Game/Gameplay/SelectionDetection.h"
#include "Game/Gameplay/SlotManager.h"
#include "Game/Gameplay/TimeManager.h"

namespace {

Json Spot(const std::string& kind, Vec2 point) { return {{"kind", kind}, {"x", int(point.x)}, {"y", int(point.y)}}; }

} // namespace

bool LevelView::IsInLevel() { return GameManager::Instance() && GameManager::Instance()->currentLevelData; }

bool LevelView::TakesInput() { return IsInLevel() && FindFirst<SelectionDetection>()->isSelectionActive(); }

std::optional<Vec2> LevelView::PointThatReaches(const Object& object, float margin) {
    const Camera& camera = *Camera::Main();
    const auto selection = camera.object().Get<SelectionDetection>();
    // Two things must agree: the game's picking finds this very object there, and no interface
    // element takes the press first.
    const auto reaches = [&](Vec2 point) {
        return selection->ObjectAt(point).Get() == &object && !PointerRouter::ObjectAt(point);
    };
    const Vec2 middle = camera.WorldToScreen(object.Position());
    const float around = margin * camera.PixelsPerUnit();
    // From the middle outward in a spiral, as far as an object's edge.
    constexpr int kTries = 14;
    for (int i = 0; i < kTries; ++i) {
        // The square root spreads the points evenly over the disc, and a turn of 2.4 radians
        // (about 137.5 degrees) keeps neighbours apart. In world units, try 0 is the middle, try 7
        // lies 0.32 out and try 13 lies 0.43 out.
        const float radius = 0.45f * std::sqrt(float(i) / kTries) * camera.PixelsPerUnit();
        const Vec2 point = glm::round(middle + radius * Vec2(std::cos(2.4f * float(i)), std::sin(2.4f * float(i))));
        // The first point that passes wins, so those near the middle are preferred. With a margin
        // of 0.2 at 50 pixels per unit, the points 10 pixels to the right, left and either side
        // vertically must reach the object too; without a margin they are not tried.
        if (reaches(point) &&
            (around <= 0 || std::ranges::all_of(std::array{Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)},
                                                [&](Vec2 step) { return reaches(point + around * step); })))
            return point;
    }
    return std::nullopt;
}

std::vector<LevelView::Target> LevelView::Field() {
    std::vector<Target> targets;
    // The layer and IsFree tests come before the search for a point, which may cost up to 14
    // rounds of picking for each object.
    for (const auto& item : FindAll<ObjectForMatch>())
        if (item->object().layer == Layer::Field && item->IsFree())
            if (const auto point = PointThatReaches(item->object()))
                targets.push_back({item, *point});
    return targets;
}

std::vector<Ref<ObjectForMatch>> LevelView::Shown(std::span<const std::uint32_t> models) {
    const DrawList& list = DrawList::Collect();
    const Pixels size = Screen::Get().size;
    // `models` and `covered` share one pixel index, y * width + x, so a picture of another size
    // would pair up the wrong pixels.
    if (models.size() != std::size_t(size.x) * std::size_t(size.y))
        throw std::invalid_argument("The picture of the models is not the screen's size");
    // Where the interface catches a press, it covers the field.
    std::vector<bool> covered(models.size());
    for (const auto& area : list.hitAreas) {
        const Rect rect = area.state.clip.Intersect(area.state.canvas->ScreenArea(*area.item));
        // A pixel belongs to the area if its centre does. An edge at 10.3 gives ceil(9.8) = 10 and
        // one at 10.6 gives ceil(10.1) = 11; `max` is the first pixel outside. Clamping keeps the
        // writes within the picture.
        const Pixels min = glm::clamp(Pixels(glm::ceil(rect.min - 0.5f)), Pixels(0), size);
        const Pixels max = glm::clamp(Pixels(glm::ceil(rect.max - 0.5f)), Pixels(0), size);
        for (int y = min.y; y < max.y; ++y)
            std::fill_n(covered.begin() + std::ptrdiff_t(y) * size.x + min.x, std::max(max.x - min.x, 0), true);
    }
    std::vector<Ref<ObjectForMatch>> owners;
    for (const auto& entry : list.models) {
        const auto item = entry.item->object().GetAbove<ObjectForMatch>();
        // An object that is not in play still gets an empty entry, which keeps `owners` in step
        // with the list: place n in the picture means owners[n - 1].
        owners.push_back(item && item->object().layer == Layer::Field && item->IsFree() ? item : Ref<ObjectForMatch>());
    }
    std::vector<bool> listed(owners.size());
    std::vector<Ref<ObjectForMatch>> shown;
    // Place 0 stands for no model. Objects are returned in the order in which their first
    // uncovered pixel comes up.
    for (std::size_t pixel = 0; pixel < models.size(); ++pixel)
        if (const std::uint32_t place = models[pixel]; place > 0 && place <= owners.size() && !covered[pixel])
            if (const auto& item = owners[place - 1]; item && !listed[place - 1]) {
                // One object may have several models.
                for (std::size_t other = 0; other < owners.size(); ++other)
                    listed[other] = listed[other] || owners[other] == item;
                shown.push_back(item);
            }
    return shown;
}

std::vector<LevelView::CreatureTarget> LevelView::Creatures() {
    std::vector<CreatureTarget> targets;
    // A used creature is passed over without a search.
    for (const auto& creature : FindAll<GroundBoosters>())
        if (const auto point = creature->isUsed ? std::nullopt : PointThatReaches(creature->object()))
            targets.push_back({creature, *point});
    return targets;
}

Json LevelView::Describe() {
    // Outside a level the answer is JSON null, and the singletons used below are not touched.
    if (!IsInLevel())
        return nullptr;
    Json bar = Json::array();
    for (const auto& item : SlotManager::Instance()->placedObjects)
        bar.push_back(item->myData.CategoryID);
    Json field = Json::array();
    // An event object goes by its parent's name, any other by the category under which the goals
    // count it.
    for (const auto& [item, point] : Field())
        field.push_back(Spot(item->myData.IsEventObject ? item->myParent->name : item->myData.CategoryID, point));
    Json creatures = Json::array();
    for (const auto& [creature, point] : Creatures())
        creatures.push_back(Spot(creature->object().Root().name, point));

    const TimeManager& clock = *TimeManager::Instance();
    // The seconds are rounded to hundredths: 12.3456 becomes 1234.56, then 1235, then 12.35.
    return {{"goals", GameManager::Instance()->questDictionary},
            {"bar", bar},
            {"seconds", std::round(double(clock.GetRemainingTime()) * 100) / 100},
            {"clockRuns", clock._timeCounter->IsCounting()},
            {"input", TakesInput()},
            {"field", field},
            {"creatures", creatures}};
}
