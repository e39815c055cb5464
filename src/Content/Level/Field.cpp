#include "Content/Level/Field.h"

#include "Engine/Render/Model.h"
#include "Engine/Scene/World.h"
#include "Game/Gameplay/Layers.h"
#include "Game/Gameplay/ScreenResizeHandler3D.h"
#include "Game/Gameplay/SelectionDetection.h"

namespace {

constexpr Vec3 kEye{0, 10, 9};
constexpr float kViewSize = 5.5f;
constexpr float kGroundSide = 11;
constexpr float kWallThickness = 10;
// The field's colours: the ground is bright in the middle and fades to the edge's colour, which the camera shows
// wherever the ground does not reach, so that no seam shows.
constexpr Color kFieldMiddle = Rgb(0x3E66DA);
constexpr Color kFieldEdge = Rgb(0x203590);

Camera& AddCamera(const std::string& name) {
    auto& camera = NewObject(name).SetPosition(kEye).SetRotation(Euler(90, 0, 0)).Add<Camera>();
    camera.size = kViewSize;
    camera.minHalfWidth = kViewSize * 1080 / 1920;
    return camera;
}

/// A flat sheet, bright in the middle and darker towards the edges of the screen.
std::shared_ptr<Mesh> GroundMesh() {
    constexpr int kCells = 10;
    auto mesh = std::make_shared<Mesh>();
    for (int row = 0; row <= kCells; ++row)
        for (int column = 0; column <= kCells; ++column) {
            const Vec2 at = Vec2(column, row) / float(kCells) - 0.5f;
            const Color c = Lerp(kFieldMiddle, kFieldEdge, glm::smoothstep(0.1f, 0.62f, glm::length(at)));
            mesh->vertices.push_back({Vec3(at.x, 0, at.y) * kGroundSide, kUp, kUp, Vec4(c.r, c.g, c.b, 1) * 255.f});
            if (const std::uint32_t i = row * (kCells + 1) + column, above = i + kCells + 1;
                row < kCells && column < kCells)
                mesh->indices.insert(mesh->indices.end(), {i, above, above + 1, i, above + 1, i + 1});
        }
    return mesh;
}

Object& AddGround() {
    Object& ground = NewObject("Ground").SetPosition({0, 0, kEye.z});
    auto& look = ground.Add<MeshRenderer>(GroundMesh());
    look.castsShadow = false;
    look.gloss = 0;
    ground.Add<Collider>(Collider::Cuboid{{60, 10, 60}, {0, -5, 0}});
    return ground;
}

/// Its inner face lies `inset` from its object, towards `inward`.
Object& AddWall(const std::string& name, Vec3 inward, float inset) {
    Object& wall = NewObject(name);
    wall.layer = Layer::Walls;
    const Vec3 size = glm::mix(Vec3(40), Vec3(kWallThickness), glm::abs(inward));
    wall.Add<Collider>(Collider::Cuboid{size, inward * (inset - kWallThickness / 2)}).collidesWith =
        ~MaskOf(Layer::Default);
    return wall;
}

} // namespace

Object& AddField() {
    Camera& camera = AddCamera("Camera");
    camera.background = kFieldEdge;
    camera.lean = kCameraLean;
    camera.leanDepth = camera.shadowDepth = 9;
    camera.coarseShadowsWhileMoving = true;
    camera.lightDirection = {0.24f, -0.3f, 1};

    auto& selection = camera.object().Add<SelectionDetection>();
    selection.clickMask = MaskOf(Layer::Field) | MaskOf(Layer::Creatures);
    selection.rayLenght = 11;

    Object& ground = AddGround();
    Camera& measure = AddCamera("MeasuringCamera");
    measure.draws = false;
    // After the ground, whose collider it measures against.
    auto& fit = NewObject("FieldFit").Add<ScreenResizeHandler3D>();
    fit.orthographicCamera = measure;
    fit.groundObject = ground;
    // At 1080 by 1920 the inner faces come to x ±2.8, z 6.45 and z 12.1, clear of the bar and the goal cards.
    fit.leftCollider = AddWall("LeftWall", kRight, 0.15f);
    fit.rightCollider = AddWall("RightWall", -kRight, 0.15f);
    fit.backCollider = AddWall("BackWall", kForward, 1.69f);
    fit.frontCollider = AddWall("FrontWall", -kForward, 1.14f);

    Object& spawnArea = NewObject("SpawnArea").SetPosition({0, 3.4f, 9.3f});
    spawnArea.Add<Collider>(Collider::Cuboid{{4.4f, 5, 4.6f}}, true).SetEnabled(false);
    return spawnArea;
}

Quat ItemDisplayRotation() { return Euler(90, 0, 0) * Euler(-14, 0, 0) * Euler(0, 18, 0); }
