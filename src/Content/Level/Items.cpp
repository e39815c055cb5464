/*
 * Registers a builder for each item model found in the assets; a model is loaded and measured when
 * its item is first built. The body carries the physics, and its child "Shape" carries the mesh,
 * the collider and the matching data.
 */
#include "Content/Level/Items.h"

#include "Content/Level/Field.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Storage/Assets.h"
#include "Game/Gameplay/Layers.h"
#include "Game/Gameplay/ObjectForMatch.h"

#include <map>

namespace {

/// In world units, across an item's longer side.
constexpr float kSizeInSlot = 0.68f;

struct Measure {
    std::vector<Vec3> hull;
    std::shared_ptr<const Mesh> shadowCaster; ///< A pile of full models casts too slowly in software.
    float slotScale = 1;
};

const Measure& MeasureOf(const std::string& path) {
    // The entry is created empty and filled once, so further items of a model reuse its hulls.
    // References into a `std::map` survive later insertions.
    const auto [entry, isNew] = PerRun<std::map<std::string, Measure>>().try_emplace(path);
    if (isNew) {
        const Mesh& mesh = *LoadModel(path)->mesh;
        const Vec3 size = mesh.LocalBounds().extents * 2.f;
        // Depth is ignored. A model 2 wide gets 0.68 / 2 = 0.34; below 0.5 the scale stays at
        // 1.36.
        entry->second = {mesh.HullPoints(), mesh.Hull(), kSizeInSlot / std::max({size.x, size.y, 0.5f})};
    }
    return entry->second;
}

void BuildItem(Object& body, const std::string& path) {
    body.SetLocalRotation(ItemDisplayRotation()).Add<RigidBody>();
    Object& shape = body.Child("Shape");
    body.layer = shape.layer = Layer::Field;
    AddModel(shape, path).shadowCaster = MeasureOf(path).shadowCaster;
    shape.Add<Collider>(Collider::Hull{MeasureOf(path).hull});
    shape.Add<Outline>().SetEnabled(false);
    shape.Add<Overlay>().SetEnabled(false);
    auto& item = shape.Add<ObjectForMatch>();
    item.myData.PlacedIndex = ObjectForMatch::kOnField;
    item.slotScaleValue = MeasureOf(path).slotScale;
}

} // namespace

void RegisterItems() {
    for (const std::string& category : Assets::List("Models/Items", ""))
        for (const std::string& name : Assets::List("Models/Items/" + category, ".json")) {
            // The builder copies the path, as it outlives this loop.
            const std::string path = fmt::format("Items/{}/{}", category, name);
            Templates::Register(path, [path](Object& body) { BuildItem(body, path); });
        }
}
