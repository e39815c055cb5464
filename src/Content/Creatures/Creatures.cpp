#include "Content/Creatures/Creatures.h"

#include "Content/Creatures/Animations.h"
#include "Content/Creatures/Effects.h"
#include "Content/Level/PlayScene.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Engine/Tween/Motions.h"
#include "Engine/Ui/Image.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/Layers.h"
#include "Game/Gameplay/Powerup/GroundBoosters/BlindMushroomBooster.h"
#include "Game/Gameplay/Powerup/GroundBoosters/CreatureFigure.h"
#include "Game/Gameplay/Powerup/GroundBoosters/EggHeadBooster.h"
#include "Game/Gameplay/Powerup/GroundBoosters/Egglet.h"
#include "Game/Gameplay/Powerup/GroundBoosters/FishBooster.h"
#include "Game/Gameplay/Powerup/GroundBoosters/FishBoosterEffect.h"
#include "Game/Gameplay/Powerup/GroundBoosters/GroundBoosterListener.h"
#include "Game/Gameplay/Powerup/GroundBoosters/ShellMonsterBooster.h"
#include "Game/Gameplay/Powerup/GroundBoosters/SnowballBooster.h"
#include "Game/Gameplay/Powerup/GroundBoosters/SnowballBoosterEffect.h"
#include "Game/Gameplay/Powerup/GroundBoosters/SweetChickenBooster.h"

namespace {

constexpr float kRadius = 0.55f;
constexpr float kTouchRadius = 0.66f;
/// Solids reach this far down, so that the shortest way out of one never leads into the ground.
constexpr float kFooting = -4;
/// Past the edge of the screen by this much, the largest figure is out of sight.
constexpr float kExitMargin = 1.3f;

/// Drawn over the pile, with a rim that sets it off from the objects.
void AddFigure(Object& root, const std::string& model) {
    root.name = model;
    Object& figure = root.Child("Figure");
    figure.Add<Overlay>();
    AddModel(figure.Child("Pose"), "Creatures/" + model);
    for (const auto& limb : figure.GetAllBelow<MeshRenderer>()) {
        if (limb->object().name == "Eyes" || limb->object().name == "Mouth")
            continue;
        auto& rim = limb->object().Add<Outline>();
        rim.color = Rgb(0x16235E);
        rim.width = 5;
    }
    Object& shadow = root.Child("Shadow", Box::Sized(1.5f, 0.7f));
    shadow.Add<Image>(Sprites::Load("Effects/Glow"), Rgb(0x0A1040, 0.8f)).fit = Image::Fit::Stretch;
    figure.Add<CreatureFigure>().shadow = shadow;
}

/// An unseen solid, which taps pass through. Each of `rings` is a radius and a height.
Collider& AddSolid(Object& object, std::initializer_list<Vec2> rings) {
    constexpr int kSides = 10;
    Collider::Hull hull;
    for (const Vec2 ring : rings)
        for (int i = 0; i < kSides; ++i)
            hull.points.push_back(AngleAxis(360.f * float(i) / kSides, kUp) * Vec3(ring, 0));
    object.layer = Layer::Walls;
    return object.Add<Collider>(std::move(hull));
}

template <class Kind> Kind& AddCreature(Object& root, const std::string& model) {
    AddFigure(root, model);
    AddArrivalDust(root);

    // Its body is a column through any pile. It gives way when pressed, so that it wedges no object into a wall,
    // and it widens slowly, so that the objects are eased aside and not flung.
    auto& body = root.Add<RigidBody>();
    body.isKinematic = body.freezeRotation = body.freezeHeight = true;
    body.mass = 4;
    Object& clearing = root.Child("Clearing").SetLocalScale({0.1f, 1, 0.1f});
    AddSolid(clearing, {{kRadius, kFooting}, {kRadius, 12}}).collidesWith = ~MaskOf(Layer::Default);
    ScaleTo(clearing, 1.f, 1.2f).With(Ease::Linear);

    // What a finger touches is only as large as the figure, and is merely carried along.
    Object& shape = root.Child("Shape");
    root.layer = shape.layer = Layer::Creatures;
    shape.Add<RigidBody>().isKinematic = true;
    shape.Add<Collider>(Collider::Sphere{kTouchRadius}).collidesWith = 0;
    auto& creature = shape.Add<Kind>();
    creature.clearing = clearing;
    return creature;
}

/// The field is small: from the default distance a walker would hardly take a step.
void SetPace(GoalWalker& walker) {
    walker.stopDistance = 1.1f;
    walker.moveSpeed = 2.5f;
}

void BuildMushroom(Object& root) {
    SetPace(AddCreature<BlindMushroomBooster>(root, "Mushroom"));
    auto& listener = root.Add<BlindMushroomEventListenerLis>();
    auto& dust = AddDiggingDust(root);
    AnimateMushroom(root, BIND(listener, ThrowEvent), BIND(dust, Play));
}

void BuildEgglet(Object& root) {
    AddFigure(root, "Egglet");
    auto& egglet = root.Add<Egglet>();
    SetPace(egglet);
    AnimateEgglet(root, BIND(egglet, EatEvent));
}

void BuildEggHead(Object& root) {
    auto& egg = AddCreature<EggHeadBooster>(root, "EggHead");
    egg.eggletPrefab = BuildEgglet;
    egg.eggletParticle = BuildHatchBurst;
    AnimateEggHead(root);
}

void BuildFish(Object& root) {
    AddCreature<FishBooster>(root, "Fish");
    AnimateFish(root);
}

void BuildShellMonster(Object& root) {
    auto& shell = AddCreature<ShellMonsterBooster>(root, "ShellMonster");
    shell.xOffset = kExitMargin;
    shell.particle = AddSpinWhirl(root).SetActive(false);
    // A cone tosses objects up and over, where a column would crush them into a wall.
    Object& plough = shell.particle->Child("Plough");
    plough.Add<RigidBody>().isKinematic = true;
    AddSolid(plough, {{1.1f, kFooting}, {1.1f, -0.3f}, {0.1f, 1}}).collidesWith = MaskOf(Layer::Field);
    AnimateShellMonster(root);
}

void BuildSnowball(Object& root) {
    AddCreature<SnowballBooster>(root, "Snowball").particle = BuildSnowBurst;
    AnimateSnowball(root);
}

void BuildChicken(Object& root) {
    auto& chicken = AddCreature<SweetChickenBooster>(root, "Chicken");
    chicken.feathers = AddFeathers(root).SetActive(false);
    chicken.xOffset = kExitMargin;
    chicken.yOffset = -6;
    AnimateChicken(root);
}

GroundBoosterData Define(int id, void (*build)(Object&)) {
    const auto definition = std::make_shared<const BoosterItemScriptable>(BoosterItemScriptable{.boosterID = id});
    return {definition, [=](Object& root) {
                build(root);
                root.GetBelow<GroundBoosters>()->groundBoosterData = definition;
            }};
}

} // namespace

void AddCreatures(PlayScene& scene) {
    Object& creatures = NewObject("Creatures");
    auto& spawner = creatures.Add<GroundBoosterListener>();
    spawner._gameManager = scene.gameManager;
    spawner.boosterDatas = {Define(10, BuildMushroom),     Define(11, BuildEggHead),  Define(12, BuildFish),
                            Define(13, BuildShellMonster), Define(14, BuildSnowball), Define(15, BuildChicken)};

    auto& fish = creatures.Add<FishBoosterEffect>();
    fish._gameManager = scene.gameManager;
    fish.fishPrefab = Templates::Find("Items/Special/FISH");
    fish.trailParticle = BuildBubbleTrail;
    fish.explosionParticle = BuildFishBurst;

    creatures.Add<SnowballBoosterEffect>()._gameManager = scene.gameManager;
}
