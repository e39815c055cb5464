#include "Bench/BarePile.h"
#include "Bench/Bench.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Model.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Game/Data/LevelDataManager.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/GameSceneHandler.h"
#include "Game/Gameplay/ObjectForMatch.h"
#include "Game/Gameplay/Powerup/GroundBoosters/GroundBoosterListener.h"
#include "Game/Gameplay/RunLength.h"
#include "Game/Profile/Player.h"

#include <ranges>

namespace {

constexpr double kSeconds = 2;

/// The reference for the other cases: the engine alone, while a full pile is still falling.
Measurement Bare120(const Playtest::Options& options) {
    const Application application(options.application);
    BuildBarePile(120);
    return Measure(kSeconds);
}

/// The reference for `Launch`.
Measurement EmptyWindow(const Playtest::Options& options) {
    std::optional<Window> window;
    return MeasureLaunch([&] { window.emplace(Window::Kind::Offscreen, options.application.screenSize); });
}

Measurement Launch(const Playtest::Options& options) {
    std::optional<Playtest> game;
    std::optional<Window> window;
    std::optional<Renderer> renderer;
    return MeasureLaunch([&] {
        game.emplace(options);
        window.emplace(Window::Kind::Offscreen, options.application.screenSize);
        renderer.emplace(Renderer::Smoothing::Never);
        renderer->SpreadRasterizing();
        Application::Get().Step(Playtest::kFrameTime, [&] { renderer->Draw(); });
        Renderer::Finish();
    });
}

/// Late enough in the trip for every widget to be there.
void EnterMenu(Playtest& game) {
    Player::ins().FirstRun = false;
    Player::ins().Level = 10;
    Player::Save();
    game.WaitUntil("the menu", [] { return Scenes::Current() == "MenuScene"; });
    game.Wait(5);
}

int ObjectsOf(const LevelRecord& level) {
    int count = 0;
    for (const auto* list : {&level->goals, &level->board})
        for (const ItemLevelData& entry : *list)
            count += entry.count;
    return count;
}

int CreaturesOf(const LevelRecord& level) {
    int count = 0;
    for (const FloorBooster& entry : level->floorBoosters)
        count += std::max(entry.count, 0);
    return count;
}

/// Plays the last listed level that is largest by `rank`, without its creatures unless `withCreatures`, which then
/// all come at once.
void EnterLevel(Playtest& game, const std::function<std::tuple<int, int>(const LevelRecord&)>& rank,
                bool withCreatures = false) {
    EnterMenu(game);
    auto& levels = LevelDataManager::Instance()->levels.data;
    // The last of the largest, as the maximum of the reversed list is its first.
    const auto found = std::ranges::max_element(levels | std::views::reverse, {}, rank);
    auto level = std::make_shared<LevelDataItem>(**found);
    if (!withCreatures)
        level->floorBoosters.clear();
    levels.at(Player::ins().Level - 1) = level;
    Scenes::Load("GameScene");
    game.Frame();
    if (withCreatures)
        FindFirst<GroundBoosterListener>()->SpawnRandomObject(CreaturesOf(level));
}

/// Of the largest pile of at most `objects` objects.
void EnterLevel(Playtest& game, int objects) {
    EnterLevel(game, [objects](const LevelRecord& level) {
        const int count = ObjectsOf(level);
        return std::tuple(count <= objects, count <= objects ? count : -count);
    });
}

template <int Objects, int SettlingSeconds = 0> Measurement Level(const Playtest::Options& options) {
    Playtest game(options);
    EnterLevel(game, Objects);
    game.Wait(SettlingSeconds);
    return Measure(kSeconds);
}

/// The level with the most creatures and of those the largest pile, at rest with all its creatures on the field.
Measurement CreaturesAtRest(const Playtest::Options& options) {
    Playtest game(options);
    EnterLevel(game, [](const LevelRecord& level) { return std::tuple(CreaturesOf(level), ObjectsOf(level)); }, true);
    game.Wait(5);
    return Measure(kSeconds);
}

/// The largest pile up to 120 at rest, over which one model like those of the pile sways to and fro, a small mover
/// partly behind the object nearest the camera.
Measurement FieldMoverAtRest(const Playtest::Options& options) {
    Playtest game(options);
    EnterLevel(game, 120);
    game.Wait(5);
    const Quat eye = Camera::Main()->object().Rotation();
    const auto items = FindAll<ObjectForMatch>();
    const auto front = std::ranges::min(items, {}, [&](const auto& item) {
        return item->myData.PlacedIndex == ObjectForMatch::kOnField
                   ? glm::dot(item->object().Position(), eye * kForward)
                   : 1e9f;
    });
    Object& mover = NewObject("Mover");
    mover.Add<MeshRenderer>(front->object().Get<MeshRenderer>()->mesh);
    const Vec3 start = front->object().Position() + eye * Vec3(0.5f, 0, 0.4f);
    mover.SetRotation(front->object().Rotation());
    int frame = 0;
    return Measure(kSeconds,
                   [&] { mover.SetPosition(start + eye * Vec3(0.3f * std::sin(float(++frame) * 0.1f), 0, 0)); });
}

/// Measures while `happening` takes place, a few frames in.
Measurement MeasureAround(const std::function<void()>& happening) {
    int frame = 0;
    return Measure(kSeconds, [&] {
        // As a delayed call, so that its cost falls inside a measured frame.
        if (++frame == 5)
            Tasks::After(Lifetime::Forever(), 0, happening);
    });
}

Measurement InLevel(const Playtest::Options& options, const std::function<void()>& happening) {
    Playtest game(options);
    EnterLevel(game, 120);
    game.Wait(5);
    return MeasureAround(happening);
}

Measurement Merge(const Playtest::Options& options) {
    return InLevel(options, [] {
        for (const auto& item : GameManager::Instance()->GetRandomCategoryObjects(SearchListType::Quest, kRunLength))
            item->OnClick();
    });
}

Measurement Save(const Playtest::Options& options) {
    return InLevel(options, [] { Player::Save(); });
}

Measurement Menu(const Playtest::Options& options) {
    Playtest game(options);
    EnterMenu(game);
    return Measure(kSeconds);
}

void OpenPopup(const std::string& name) { FindFirst<BaseScene>()->OpenPopup("Popups/" + name, nullptr, true, false); }

} // namespace

std::vector<BenchCase> BenchCases() {
    std::vector<BenchCase> cases{
        {"bare-120", Bare120},
        {"level-30", Level<30>},
        {"level-60", Level<60>},
        {"level-120", Level<120>},
        {"level-120-rest", Level<120, 5>},
        {"level-180", Level<180>},
        {"level-180-rest", Level<180, 5>},
        {"creatures-rest", CreaturesAtRest},
        {"field-mover-rest", FieldMoverAtRest},
        {"menu", Menu},
        {"empty-window", EmptyWindow},
        {"launch", Launch},
        // In these and the popups' cases, the worst frame is what counts.
        {"merge", Merge},
        {"save", Save},
    };
    for (const std::string name :
         {"LeavePopup", "OutOfSpacePopup", "TimeOutPopup", "WellDonePopup", "UIBuyCoinsPopupGameplay"})
        cases.push_back(
            {"open-" + name, [name](const auto& options) { return InLevel(options, [&] { OpenPopup(name); }); }});
    for (const std::string name : {"UIStartGamePopup", "UIBuyCoinsPopup", "UIBuyLifePopup", "UIDutyFreePopup",
                                   "UINewYorkPopup", "UIThorPopup", "UILeaderboards", "UISettingsPopup",
                                   "UIEditProfilePopup", "UILanguagePopup", "UIChestRewardPopup", "EventPopup"})
        cases.push_back({"open-" + name, [name](const auto& options) {
                             Playtest game(options);
                             EnterMenu(game);
                             return MeasureAround([&] { OpenPopup(name); });
                         }});
    return cases;
}
