/*
 * Turns JSON recipes into trees of meshed limbs and shows them on objects. LoadModel keeps one
 * model per path in a map; on a first request ReadModel parses the file and MakeLimb works down
 * the limbs, sending each part through MakeShape and Placements into Mesh::AddSolid. Exceptions
 * thrown on the way end in ReadModel, which logs them and returns an empty model. AddModel has
 * Show repeat the tree as child objects, whose renderers share the cached meshes.
 */
#include "Engine/Render/Model.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Shapes.h"
#include "Engine/Storage/Assets.h"
#include "Engine/Storage/Json.h"

#include <map>

namespace {

/// A list of numbers, or one number for all.
template <int N> glm::vec<N, float> ToVector(const Json& json, glm::vec<N, float> vector = {}) {
    if (json.is_number())
        return glm::vec<N, float>(json.get<float>());
    // A short list leaves the remaining components as they were passed in, and extra numbers are
    // ignored. A tube's point [0, 1, 0] thus keeps the part's radius as its fourth component.
    for (int i = 0; i < std::min(N, int(json.size())); ++i)
        vector[i] = json.at(i).get<float>();
    return vector;
}

template <int N> glm::vec<N, float> VectorAt(const Json& part, const char* key, glm::vec<N, float> fallback) {
    return part.contains(key) ? ToVector<N>(part[key], fallback) : fallback;
}

template <int N> auto PointsAt(const Json& part, const char* key, glm::vec<N, float> fallback = {}) {
    std::vector<glm::vec<N, float>> points;
    // The list is required: at throws when the key is missing, unlike the optional keys read with
    // a fallback.
    for (const Json& point : part.at(key))
        points.push_back(ToVector<N>(point, fallback));
    return points;
}

// Text that does not start with a hexadecimal number makes stoul throw, which fails the whole
// model.
Color ToColor(const Json& hex) { return Rgb(std::uint32_t(std::stoul(hex.get<std::string>(), nullptr, 16))); }

std::vector<Color> ColorsAt(const Json& part, const char* key) {
    std::vector<Color> colors;
    for (const Json& hex : part.value(key, Json::array()))
        colors.push_back(ToColor(hex));
    return colors;
}

// The lower limit matters to Placements, which divides by a count; an "around" of 0 acts as 1, and
// 1000 as 64.
int CountAt(const Json& part, const char* key, int fallback) { return std::clamp(part.value(key, fallback), 1, 64); }

std::vector<Facet> MakeShape(const Json& part) {
    const auto shape = part.at("shape").get<std::string>();
    const Shapes::Surface surface{
        CountAt(part, "segments", shape == "tube" ? 6 : 12), CountAt(part, "rings", shape == "ball" ? 8 : 6),
        ToColor(part.value("color", Json("FFFFFF"))), ColorsAt(part, "stripes"), ColorsAt(part, "bands")};
    // The roundness passed in is only a default, which the part's "round" replaces, so a box can
    // be made as round as a ball.
    const auto blob = [&](Vec2 roundness) {
        return Shapes::Blob(VectorAt(part, "size", Vec3(1)), VectorAt(part, "round", roundness), surface);
    };
    const float radius = part.value("radius", 0.5f);

    if (shape == "ball")
        return blob({1, 1});
    if (shape == "box")
        return blob({0.2f, 0.2f});
    if (shape == "cylinder")
        return blob({0.2f, 1});
    if (shape == "torus")
        return Shapes::Torus(radius, part.value("thickness", 0.2f), part.value("arc", 360.f), surface);
    if (shape == "cone") {
        const float half = part.value("height", 1.f) / 2;
        // The profile starts and ends on the axis, which closes both ends. With a top of 0 its
        // last two points coincide, and AddSolid drops any facet left without area.
        return Shapes::Lathe({{0, -half}, {radius, -half}, {part.value("top", 0.f), half}, {0, half}}, surface);
    }
    if (shape == "lathe")
        return Shapes::Lathe(PointsAt<2>(part, "profile"), surface);
    if (shape == "extrusion")
        return Shapes::Extrusion(PointsAt<2>(part, "outline"), part.value("depth", 0.2f), part.value("bevel", 0.f),
                                 surface.color);
    if (shape == "tube")
        return Shapes::Tube(PointsAt(part, "path", Vec4(0, 0, 0, radius)), surface);
    throw std::runtime_error("unknown shape '" + shape + "'");
}

/// One placement for the part, and one more for each copy that "around" and "mirror" ask for.
std::vector<Mat4> Placements(const Json& part) {
    const Mat4 own = Compose(VectorAt(part, "at", Vec3(0)), Euler(VectorAt(part, "turn", Vec3(0))),
                             VectorAt(part, "scale", Vec3(1)));
    std::vector<Mat4> placements;
    const int copies = CountAt(part, "around", 1);
    const Vec3 axis = VectorAt(part, "axis", kUp);
    placements.reserve(copies);
    // The first copy turns by 0 degrees and so equals the part's own placement, which ReadModel
    // relies on. Four copies stand at 0, 90, 180 and 270 degrees; the turn is applied after the
    // part's own placement, so they circle the origin.
    for (int i = 0; i < copies; ++i)
        placements.push_back(glm::mat4_cast(AngleAxis(360.f * float(i) / float(copies), axis)) * own);
    for (const char name : part.value("mirror", std::string())) {
        Vec3 flip(1);
        // A letter outside x to z falls to the nearer end of that range.
        flip[std::clamp(name - 'x', 0, 2)] = -1;
        // Loops over a copy, as pushing into the list being read would invalidate the loop. Each
        // letter doubles what is there: 3 copies with "xz" become 12. Mirroring reverses the
        // winding, which AddSolid sets right.
        for (const Mat4& placement : std::vector<Mat4>(placements))
            placements.push_back(Compose(Vec3(0), kNoRotation, flip) * placement);
    }
    return placements;
}

Model MakeLimb(const std::string& name, const Json& recipe, const Mat4& whole, Vec3 parentPivot) {
    // Pivots and parts are given in the whole model's space, not the parent's. A limb pivot at
    // height 3 under a parent's at 1 is stored as 2, while the corners have 3 taken off. Without a
    // pivot the limb turns about its parent's.
    const Vec3 pivot = recipe.contains("pivot") ? Vec3(whole * Vec4(ToVector<3>(recipe["pivot"]), 1)) : parentPivot;
    Model model{.name = name, .pivot = pivot - parentPivot, .limbs = {}};
    for (const Json& part : recipe.value("parts", Json::array())) {
        const std::vector<Facet> shape = MakeShape(part);
        for (const Mat4& placement : Placements(part)) {
            std::vector<Facet> placed = shape;
            for (Facet& facet : placed)
                for (Vec3& corner : facet.corners)
                    corner = Vec3(whole * placement * Vec4(corner, 1)) - pivot;
            // Each placement is a solid of its own, so copies can hide one another's triangles.
            // MakeShape has already thrown if "shape" is missing, so it can be read here.
            model.mesh->AddSolid(std::move(placed), part.value("crease", part["shape"] == "extrusion" ? 40.f : 65.f));
        }
    }
    if (recipe.contains("limbs"))
        for (const auto& limb : recipe["limbs"].items())
            model.limbs.push_back(MakeLimb(limb.key(), limb.value(), whole, pivot));
    return model;
}

Model ReadModel(const std::string& path) {
    const std::string file = "Models/" + path + ".json";
    try {
        const auto text = Assets::Read(file);
        if (!text)
            throw std::runtime_error("it is missing");
        const Json recipe = ParseJson(*text);
        if (!recipe.is_object())
            throw std::runtime_error("it is not an object");
        // Of the top level's placements only the first counts, made of its "at", "turn" and
        // "scale".
        return MakeLimb(path, recipe, Placements(recipe).front(), Vec3(0));
    } catch (const std::exception& error) {
        // The empty model still holds an empty mesh, not a null one, so Show can use it as it is.
        Log::Error("Cannot load {}: {}", file, error.what());
        return {};
    }
}

MeshRenderer& Show(Object& object, const Model& model) {
    // A pivot is relative to the parent's, so it serves directly as the child's local position.
    for (const Model& limb : model.limbs)
        Show(object.Child(limb.name).SetLocalPosition(limb.pivot), limb);
    return object.Add<MeshRenderer>(model.mesh);
}

} // namespace

std::shared_ptr<const Mesh> Model::Whole() const {
    if (limbs.empty())
        return mesh;
    auto whole = std::make_shared<Mesh>();
    whole->Append(*mesh, Vec3(0));
    // Nested pivots add up through the recursion: 2 and then 1 places a limb at 3. Append does not
    // test triangles against solids, so limbs do not hide one another's.
    for (const Model& limb : limbs)
        whole->Append(*limb.Whole(), limb.pivot);
    return whole;
}

std::shared_ptr<const Model> LoadModel(const std::string& path) {
    // A reference into the map, so the assignment below fills the entry. A failed load is kept
    // too, and its error is not logged again on each request.
    auto& model = PerRun<std::map<std::string, std::shared_ptr<const Model>>>()[path];
    if (!model)
        model = std::make_shared<Model>(ReadModel(path));
    return model;
}

void MeshRenderer::OnCollect(DrawList& list) {
    // A limb that only carries others has an empty mesh and is left out of the list.
    if (mesh && !mesh->indices.empty())
        list.Add(*this);
}

// The loaded pointer lasts until Show returns; after that each renderer holds its mesh by itself.
MeshRenderer& AddModel(Object& object, const std::string& path) { return Show(object, *LoadModel(path)); }
