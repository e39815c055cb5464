/*
 * Builds a physics scene with a camera, a ground and four walls, then drops items into it from the
 * air. The item models found among the assets are used in turn, each item colliding by the hull of
 * its own mesh.
 */
#include "Bench/BarePile.h"

#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Model.h"
#include "Engine/Scene/World.h"
#include "Engine/Storage/Assets.h"

namespace {

constexpr Bounds kSpawnVolume{{0, 4, 9.3f}, {2.2f, 3, 2.3f}};

void BuildField() {
    auto& camera = NewObject("Camera").SetPosition({0, 10, 9}).SetRotation(Euler(90, 0, 0)).Add<Camera>();
    camera.size = 5.5f;
    camera.lean = 0.1f;
    camera.leanDepth = camera.shadowDepth = 9;

    Object& ground = NewObject("Ground").SetPosition({0, -1, 9});
    ground.Add<Collider>(Collider::Cuboid{{30, 2, 30}});
    AddModel(ground, "Ground").castsShadow = false;
    // The boxes are 10 thick, so their inner faces stand at x = -2.8 and 2.8 and at z = 6.4 and
    // 12.15, around the spawn volume.
    for (const Vec3 middle : {Vec3(-7.8f, 0, 9), Vec3(7.8f, 0, 9), Vec3(0, 0, 1.4f), Vec3(0, 0, 17.15f)})
        NewObject("Wall").SetPosition(middle).Add<Collider>(Collider::Cuboid{{10, 40, 10}});
}

std::vector<std::string> ItemModels() {
    std::vector<std::string> paths;
    for (const std::string& category : Assets::List("Models/Items", ""))
        for (const std::string& name : Assets::List("Models/Items/" + category, ".json"))
            paths.push_back(fmt::format("Items/{}/{}", category, name));
    // The pile picks models modulo the size of this list, which must not be zero.
    if (paths.empty())
        throw std::runtime_error("There are no models in Models/Items");
    return paths;
}

} // namespace

void BuildBarePile(int count) {
    BuildField();
    const auto models = ItemModels();
    for (int i = 0; i < count; ++i) {
        Object& item = NewObject("Item").SetPosition(Random::PointIn(kSpawnVolume));
        item.SetRotation(Euler(Random::PointIn({{}, Vec3(180)}))).Add<RigidBody>();
        item.Add<Collider>(Collider::Hull{AddModel(item, models[i % models.size()]).mesh->HullPoints()});
    }
}
