// Models, meshed from the recipes in "assets/Models" (docs/models.md has the format).
#pragma once

#include "Engine/Render/Graphic.h"
#include "Engine/Render/Mesh.h"

struct Model {
    std::string name;
    Vec3 pivot{0}; ///< From the parent limb's pivot.
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    std::vector<Model> limbs;

    /// With all limbs at rest.
    std::shared_ptr<const Mesh> Whole() const;
};

/// "assets/Models/<path>.json", meshed once. A missing or malformed recipe is logged and gives an empty model.
std::shared_ptr<const Model> LoadModel(const std::string& path);

class MeshRenderer : public Component {
public:
    explicit MeshRenderer(std::shared_ptr<const Mesh> shown) : mesh(std::move(shown)) {}

    std::shared_ptr<const Mesh> mesh;
    /// Casts the shadow in the mesh's place when it is given, being cheaper to draw, such as `Mesh::Hull`.
    std::shared_ptr<const Mesh> shadowCaster;
    Color tint;
    float gloss = 1;
    bool castsShadow = true;

private:
    void OnCollect(DrawList& list) override;
};

/// A coloured rim around the `MeshRenderer` of its object, while enabled.
class Outline final : public Component {
public:
    Color color;
    float width = 7; ///< Thousandths of the view's width.
};

/// A second rim, with a colour and width of its own.
class MeshOutline final : public Component {
public:
    Color color;
    float width = 4;
};

/// Shows the model on `object`, with a child object for each limb, and returns the main mesh's renderer.
MeshRenderer& AddModel(Object& object, const std::string& path);
