/*
 * Gives each listed item one uniform scale, so its proportions stay, and logs the figures.
 */
#include "Game/Utility/Developer/BoxColliderScalerEditor.h"

#include "Game/Gameplay/ObjectForMatch.h"

namespace {

// From the mesh, since a collider's bounds include a margin that does not scale.
Vec3 UnrotatedSize(const Object& shape) {
    // Extents are half sizes, hence the doubling.
    return shape.Get<MeshRenderer>()->mesh->LocalBounds().extents * 2.f * shape.Scale();
}

std::string Describe(Vec3 size) { return fmt::format("({:.3f}, {:.3f}, {:.3f})", size.x, size.y, size.z); }

} // namespace

void BoxColliderScalerEditor::ScalePrefabs() const {
    const Vec3 wanted = referenceCollider->WorldBounds().extents * 2.f;
    for (const auto& prefab : prefabs) {
        ObjectForMatch& item = *prefab->GetBelow<ObjectForMatch>();
        const Vec3 size = UnrotatedSize(item.object());
        // The longest axis, the earlier one on a tie. An item of (1, 2, 4) against a reference of
        // (3, 3, 3) takes axis 2 and is scaled by 3 / 4 = 0.75.
        const int axis = size.x >= std::max(size.y, size.z) ? 0 : size.y >= size.z ? 1 : 2;
        item.scaleValue = prefab->LocalScale() * (wanted[axis] / size[axis]);
        prefab->SetLocalScale(item.scaleValue);
        Log::Info("{}: size {}, reference {}, scale {}", prefab->name, Describe(size), Describe(wanted),
                  Describe(item.scaleValue));
    }
}
