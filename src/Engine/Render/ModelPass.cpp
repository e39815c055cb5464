#include "Engine/Render/ModelPass.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Fins.h"
#include "Engine/Render/Model.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <numeric>

namespace {

constexpr int kShadowSide = 1024;

/// What a model's area spares around its vertices and outlines, in pixels: any pixel that they touch, which a
/// rectangle drawn again holds once its edges are rounded, and a quarter more for rounding.
constexpr float kAreaMargin = 1.25f;

/// How many frames what a model sends is kept after it was last drawn.
constexpr std::int64_t kSendingFrames = 60;

#define LIT_VERTEX(outputs) \
    R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 3) in vec4 color;
uniform mat4 toWorld, toClip, toShadow;
uniform vec4 tintAndGloss;
)" outputs R"(
void main() {
    vec4 world = toWorld * vec4(position, 1.0);
    vNormal = normalize(mat3(toWorld) * normal);
    vColor = color.rgb * tintAndGloss.rgb;
    vGloss = tintAndGloss.a;
    // Looked up a little off the surface, which keeps it from shadowing itself.
    vShadow = (toShadow * (world + vec4(vNormal * 0.035, 0.0))).xyz * 0.5 + vec3(0.5, 0.5, 0.499);
    gl_Position = toClip * world;
})"

constexpr const char* kLitVertex = LIT_VERTEX("out vec3 vNormal, vColor, vShadow;\nflat out float vGloss;");
// Where the driver lacks interpolation without perspective, the normal is interpolated with it, as it always was: the
// same but for rounding, as the camera is orthographic.
constexpr const char* kWithoutPerspective = R"(#extension GL_NV_shader_noperspective_interpolation : enable
#ifdef GL_NV_shader_noperspective_interpolation
#define ALONG noperspective
#else
#define ALONG
#endif
)";
// Where each triangle has one colour, that colour is taken as it is, and as the camera is orthographic the normal is
// interpolated without perspective: the same pixels for less work on each.
constexpr const char* kTriangleColouredVertex =
    LIT_VERTEX("ALONG out vec3 vNormal;\nflat out vec3 vColor;\nout vec3 vShadow;\nflat out float vGloss;");

// The gloss comes from the vertices, so that the uniforms that change from one model to the next are the vertex
// shader's alone: a software renderer takes a change of the fragment shader's as a new state to store for it.
#define LIT_FRAGMENT(declarations, inputs, sunlight) \
    declarations inputs R"(
flat in float vGloss;
uniform vec3 toLight, toEye, halfway;
out vec4 pixel;
void main() {
    vec3 n = normalize(vNormal);
    float sun = )" sunlight R"(;
    float direct = clamp(dot(n, toLight) * 0.85 + 0.2, 0.0, 1.0) * sun;
    // Shade is cool and keeps its colour, as on a toy.
    vec3 ambient = vec3(0.50, 0.49, 0.60) + 0.16 * dot(n, toEye);
    float facing = max(dot(n, halfway), 0.0);
    facing *= facing; facing *= facing; facing *= facing; facing *= facing; facing *= facing;
    float highlight = facing * facing * 0.34 * vGloss * sun;
    pixel = vec4(vColor * (ambient + vec3(0.43, 0.43, 0.30) * direct) + highlight, 1.0);
})"

constexpr const char* kShadedFragment = LIT_FRAGMENT(
    "uniform highp sampler2DShadow shadowMap;", "in vec3 vNormal, vColor, vShadow;", "texture(shadowMap, vShadow)");
constexpr const char* kUnshadedFragment = LIT_FRAGMENT("", "in vec3 vNormal, vColor;", "1.0");
constexpr const char* kTriangleColouredFragment =
    LIT_FRAGMENT("", "ALONG in vec3 vNormal;\nflat in vec3 vColor;", "1.0");

// Serves the shadow map, and outlines as fins already in clip space (`Fins`).
constexpr const char* kFlatVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;
void main() { gl_Position = toClip * vec4(position, 1.0); })";

constexpr const char* kFlatFragment = R"(
uniform vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

void Set(GLint location, const Mat4& matrix) { glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(matrix)); }

void Set(GLint location, Vec3 vector) { glUniform3fv(location, 1, glm::value_ptr(vector)); }

void BeginSolids() {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

/// Whether a mesh's hidden triangles (`Mesh::hidden`) lie deeper than the surfaces that hide them at every pixel by
/// more than a depth of 16 bits rounds, drawn through `toClip`, orthographic: those surfaces then win the depth test
/// wherever they would, and leaving the hidden triangles out changes no pixel. A hidden point lies `kHiddenDepth`
/// within each face of a convex solid, so that on the way to the eye the solid's near face lies at least that far
/// from it (and whatever hides that face lies nearer still), where a step of 1 in clip depth goes `reach`. Two steps
/// of the depth are spared: one for rounding, and one for interpolating and for the corners snapped to a fraction of
/// a pixel, which move a face's depth by that fraction of the margin's depth over its width on the screen. Smaller
/// models, such as one shrinking to nothing, send all their triangles.
bool HiddenStayBehind(const Mat4& toClip) {
    if (!KeepsW(toClip))
        return false;
    const glm::mat3 linear(toClip);
    if (!(std::abs(glm::determinant(linear)) > 1e-20f))
        return false;
    const float reach = glm::length(glm::inverse(linear) * Vec3(0, 0, 1));
    // Window depth is half the clip depth. Corners of a solid's faces that meet may lie a little apart.
    constexpr float kSure = Mesh::kHiddenDepth * 0.9f;
    return std::isfinite(reach) && kSure / (2 * reach) >= 2.f / 65535;
}

const Mesh& CasterOf(const MeshRenderer& renderer) {
    return renderer.shadowCaster ? *renderer.shadowCaster : *renderer.mesh;
}

Mat4 Orthographic(Vec3 center, Quat facing, Vec3 extents) {
    return glm::orthoLH_NO(-extents.x, extents.x, -extents.y, extents.y, -extents.z, extents.z) *
           glm::inverse(Compose(center, facing, Vec3(1)));
}

Solid SolidOf(const Bounds& bounds, const Mat4& toWorld) {
    Solid solid{.center = toWorld * Vec4(bounds.center, 1), .half = {}, .along = {}};
    for (int i = 0; i < 3; ++i) {
        const Vec3 edge = toWorld[i];
        solid.half[i] = edge * bounds.extents[i];
        solid.along[i] = glm::length(edge) > 1e-6f ? glm::normalize(edge) : Vec3(0);
    }
    return solid;
}

float Radius(const Solid& solid, Vec3 axis) {
    return glm::abs(glm::dot(solid.half[0], axis)) + glm::abs(glm::dot(solid.half[1], axis)) +
           glm::abs(glm::dot(solid.half[2], axis));
}

/// How far `moving` can travel along `travel`, from where it is, and still meet `still` within `margin`: the end of
/// the stretch where the two overlap, or a negative number where they never do. On the axes that can separate
/// two boxes, the faces' and the edges' crossings, their shadows on each axis have to overlap all the way.
float LastMeeting(const Solid& moving, Vec3 travel, const Solid& still, float margin) {
    float first = 0;
    float last = 1e9f;
    const auto check = [&](Vec3 axis) {
        if (glm::dot(axis, axis) < 1e-8f)
            return;
        axis = glm::normalize(axis);
        const float apart = glm::dot(still.center - moving.center, axis);
        const float reach = Radius(moving, axis) + Radius(still, axis) + margin;
        const float speed = glm::dot(travel, axis);
        if (glm::abs(speed) < 1e-6f) {
            if (glm::abs(apart) > reach)
                last = -1;
            return;
        }
        const float a = (apart - reach) / speed;
        const float b = (apart + reach) / speed;
        first = std::max(first, std::min(a, b));
        last = std::min(last, std::max(a, b));
    };
    for (int i = 0; i < 3 && first <= last; ++i) {
        check(glm::cross(moving.along[(i + 1) % 3], moving.along[(i + 2) % 3]));
        check(glm::cross(still.along[(i + 1) % 3], still.along[(i + 2) % 3]));
        for (int j = 0; j < 3; ++j)
            check(glm::cross(moving.along[i], still.along[j]));
    }
    return first <= last ? last : -1;
}

/// Appends to `to` the three corners of each triangle of `from` that begins at one of `firsts`, read and written
/// through plain pointers, without the checks of each look-up that the standard library's assertions add.
template <class Corner>
void AppendTriangles(std::vector<Corner>& to, std::span<const Corner> from, std::span<const std::uint32_t> firsts) {
    std::size_t at = to.size();
    to.resize(at + firsts.size() * 3);
    Corner* const out = to.data();
    const Corner* const in = from.data();
    for (const std::uint32_t first : firsts) {
        std::copy_n(in + first, 3, out + at);
        at += 3;
    }
}

} // namespace

ModelPass::Buffers::Buffers(const Mesh& mesh)
    : source(mesh), bounds(mesh.LocalBounds()), outermost(mesh.HullPoints()), indexCount(GLsizei(mesh.indices.size())),
      shownCount(GLsizei(mesh.ShownCount())), oneColourEach(true) {
    using Vertex = Mesh::Vertex;
    for (std::size_t i = 0; i + 2 < mesh.indices.size() && oneColourEach; i += 3) {
        const glm::u8vec4 first = mesh.vertices[mesh.indices[i]].color;
        oneColourEach =
            mesh.vertices[mesh.indices[i + 1]].color == first && mesh.vertices[mesh.indices[i + 2]].color == first;
    }
    // A mesh repeats a place for each crease and colour that meets there.
    for (const Vertex& vertex : mesh.vertices)
        points.push_back(vertex.position);
    const auto order = [](Vec3 a, Vec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); };
    std::ranges::sort(points, order);
    const auto repeated = std::ranges::unique(points);
    points.erase(repeated.begin(), repeated.end());
    if (points.empty())
        points.push_back(bounds.center);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(mesh.vertices).size_bytes()), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(mesh.indices).size_bytes()), mesh.indices.data(),
                 GL_STATIC_DRAW);
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

ModelPass::LitProgram::LitProgram(const char* vertexSource, const char* fragmentSource, const char* extensions)
    : Program(vertexSource, fragmentSource, extensions), toWorld(Uniform("toWorld")),
      tintAndGloss(Uniform("tintAndGloss")) {}

ModelPass::ModelPass()
    : shaded_(kLitVertex, kShadedFragment), unshaded_(kLitVertex, kUnshadedFragment),
      triangleColoured_(kTriangleColouredVertex, kTriangleColouredFragment, kWithoutPerspective),
      flat_(kFlatVertex, kFlatFragment), sharpShadows_(kShadowSide), coarseShadows_(kShadowSide / 2) {
    glBindVertexArray(finLayout_);
    glBindBuffer(GL_ARRAY_BUFFER, finVertices_);
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vec3), 0);
}

ModelPass::ShadowMap::ShadowMap(int extent) : side(extent), depth(Pixels(extent), GL_DEPTH_COMPONENT16) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

Damage ModelPass::Prepare(const DrawList& list, const Camera& camera) {
    sent_ = 0;
    std::erase_if(buffers_, [](const auto& buffers) { return !buffers.second->source.Alive(); });
    const Quat facing = camera.object().Rotation();
    view_.toClip = camera.WorldToClip();
    view_.toLight = -glm::normalize(facing * camera.lightDirection);
    view_.toEye = facing * -kForward;
    pixelsPerUnit_ = camera.PixelsPerUnit();

    // Near to far, so that hidden pixels are never shaded. Their places are sorted rather than the items, which
    // are larger, in the same order.
    depthOrder_.clear();
    for (std::uint32_t i = 0; i < list.models.size(); ++i)
        depthOrder_.emplace_back(-glm::dot(list.models[i].item->object().Position(), view_.toEye), i);
    std::ranges::sort(depthOrder_, {}, &std::pair<float, std::uint32_t>::first);
    items_.clear();
    for (const auto& [depth, i] : depthOrder_) {
        const auto& entry = list.models[i];
        const Mat4 toWorld = entry.item->object().ToWorld();
        items_.push_back({entry.item, depth, entry.state.overlay, toWorld, toWorld, Rims(*entry.item)});
    }
    // A field's model that moved by less than a pixel, as in a pile that settles, stays where it was drawn, and so
    // does its shadow.
    for (Item& item : items_) {
        const Placed* before = item.overlay ? nullptr : DrawnOf(drawnPlaced_, item.renderer);
        item.drawn = before;
        if (!before)
            continue;
        Pose pose = PoseOf(item, item.toWorld);
        KeepSlowMoverStill(pose, *item.renderer->mesh, before->pose);
        item.toWorld = pose.toWorld;
    }
    const ShadowMap* drawnShadows = shadows_;
    const bool drawnShaded = !casters_.empty();
    UpdateShadows(camera);

    placed_.clear();
    lifted_.clear();
    drawnLiftedPlaced_.swap(liftedPlaced_);
    liftedPlaced_.clear();
    receivers_.clear();
    // In the order of their renderers, which the models as drawn keep.
    rendererOrder_.resize(items_.size());
    std::iota(rendererOrder_.begin(), rendererOrder_.end(), 0u);
    std::ranges::sort(rendererOrder_, {}, [&](std::uint32_t i) { return items_[i].renderer; });
    for (const std::uint32_t i : rendererOrder_) {
        Item& item = items_[i];
        const MeshRenderer& model = *item.renderer;
        Pose pose = PoseOf(item, item.toWorld);
        if (!item.overlay) {
            const Placed* before = item.drawn;
            item.area = AreaOf(*model.mesh, pose, before);
            const bool casts = camera.shadowDepth > 0 && model.castsShadow;
            const Mesh& caster = CasterOf(model);
            // Where neither it nor its meshes changed, it lies where it lay.
            const bool lies = before && before->pose.toWorld == item.toWorld && before->pose.mesh == pose.mesh &&
                              before->casterMesh == Lifetime(caster);
            placed_.push_back(
                {.renderer = &model,
                 .pose = pose,
                 .area = item.area,
                 .caster = lies ? before->caster : SolidOf(BuffersOf(caster).bounds, item.toWorld),
                 .receiver = lies ? before->receiver : SolidOf(BuffersOf(*model.mesh).bounds, item.toWorld),
                 .casterMesh = caster,
                 .shadow = casts ? casters_[item.caster] : Caster{},
                 .casts = casts});
            receivers_.push_back(placed_.back().receiver);
            continue;
        }
        // Matched by its renderer, since the order of drawing changes whenever two of them swap places in depth.
        const Placed* before = DrawnOf(drawnLiftedPlaced_, item.renderer);
        if (before)
            KeepSlowMoverStill(pose, *model.mesh, before->pose);
        item.toWorld = pose.toWorld;
        item.area = AreaOf(*model.mesh, pose, before);
        liftedPlaced_.push_back({.renderer = &model, .pose = pose, .area = item.area, .casts = false});
    }
    for (const Placed& each : liftedPlaced_)
        lifted_.push_back(PaintedOf(each));

    // The shadow map is up to date, so an unchanged view and unchanged poses draw the same picture. A model that
    // moved, changed, came or went changes what it covered and covers, and what its shadow fell and falls on.
    Damage damage;
    if (view_ != drawnView_ || shadows_ != drawnShadows || casters_.empty() == drawnShaded)
        damage.All();
    auto before = drawnPlaced_.begin();
    // What a shadow fell on and falls on is judged on the field of this frame: where it differs from the last, it
    // is drawn again anyway.
    const auto add = [&](const Placed& placed) {
        damage.Add(placed.area);
        if (placed.casts)
            damage.Add(ShadowArea(placed.caster));
    };
    for (const Placed& now : placed_) {
        for (; before != drawnPlaced_.end() && before->renderer < now.renderer; ++before)
            add(*before);
        if (before != drawnPlaced_.end() && before->renderer == now.renderer) {
            if (before->pose == now.pose && before->casts == now.casts) {
                ++before;
                continue;
            }
            add(*before++);
        }
        add(now);
    }
    for (; before != drawnPlaced_.end(); ++before)
        add(*before);
    drawnView_ = view_;
    drawnScreen_ = Screen::Get().size;
    drawnPlaced_.swap(placed_);
    return damage;
}

void ModelPass::CatchUp(const Damage& drawn) {
    if (drawn.IsAll())
        return;
    const auto within = [&](const Rect& area) {
        return std::ranges::any_of(drawn.Areas(), [&](const Rect& each) { return each.Intersect(area) == area; });
    };
    for (Item& item : items_) {
        if (!item.overlay || item.toWorld == item.own || !within(item.area))
            continue;
        const Pose pose = PoseOf(item, item.own);
        const Rect area = AreaOf(*item.renderer->mesh, pose, nullptr);
        if (!within(area))
            continue;
        item.toWorld = item.own;
        item.area = area;
        const auto placed = std::ranges::lower_bound(liftedPlaced_, item.renderer, {}, &Placed::renderer);
        placed->pose = pose;
        placed->area = area;
        lifted_[std::size_t(placed - liftedPlaced_.begin())] = PaintedOf(*placed);
    }
}

Rect ModelPass::ShadowArea(const Solid& caster) const {
    // The lookup a little off the surface and the filtering of the coarser map reach a little beyond the shadow.
    const float margin = 0.035f + 3 * shadowTexel_;
    const Vec3 travel = -view_.toLight;
    float reach = 0;
    for (const Solid& receiver : receivers_)
        reach = std::max(reach, LastMeeting(caster, travel, receiver, margin));
    Vec2 low(1e9f);
    Vec2 high(-1e9f);
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 point = caster.center;
        for (int i = 0; i < 3; ++i)
            point += caster.half[i] * ((corner & (1 << i)) != 0 ? 1.f : -1.f);
        for (const Vec3 end : {point, point + travel * reach}) {
            const Vec2 onScreen = view_.toClip * Vec4(end, 1);
            low = glm::min(low, onScreen);
            high = glm::max(high, onScreen);
        }
    }
    const Vec2 screen = Screen::Get().size;
    return ClipToPixels(low, high, screen, margin * pixelsPerUnit_ + 2).Intersect({Vec2(0), screen});
}

std::array<Vec3, 8> ModelPass::Corners(const Mesh& mesh, const Mat4& toWorld) {
    const Bounds bounds = BuffersOf(mesh).bounds;
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        corners[corner] = toWorld * Vec4(bounds.center + bounds.extents * sign, 1);
    }
    return corners;
}

void ModelPass::KeepSlowMoverStill(Pose& pose, const Mesh& mesh, const Pose& before) {
    if (before.toWorld == pose.toWorld || before.mesh != pose.mesh || before.tintAndGloss != pose.tintAndGloss ||
        before.rims != pose.rims)
        return;
    const Mat4 move = view_.toClip * (pose.toWorld - before.toWorld);
    const Buffers& buffers = BuffersOf(mesh);
    const Vec2 screen = Screen::Get().size;
    // No point within the mesh's bounds moves farther on the screen than their centre does and each of their half
    // edges would. Where that is short of a pixel with some to spare, as for a model held where a pile settled, so
    // is the move of every point; otherwise no point of the mesh moves farther than the farthest of its outermost
    // points.
    Vec2 reach = glm::abs(Vec2(move * Vec4(buffers.bounds.center, 1)));
    for (int i = 0; i < 3; ++i)
        reach += glm::abs(Vec2(move[i])) * buffers.bounds.extents[i];
    if (!IsSlowMove(reach * 1.01f, screen))
        for (const Vec3 point : buffers.outermost)
            if (!IsSlowMove(Vec2(move * Vec4(point, 1)), screen))
                return;
    pose.toWorld = before.toWorld;
}

ModelPass::Pose ModelPass::PoseOf(const Item& item, const Mat4& toWorld) {
    const MeshRenderer& model = *item.renderer;
    return {*model.mesh, toWorld, TintAndGloss(model), item.rims};
}

Vec4 ModelPass::TintAndGloss(const MeshRenderer& model) {
    return {model.tint.r, model.tint.g, model.tint.b, model.gloss};
}

Painted ModelPass::PaintedOf(const Placed& lifted) {
    const std::uint64_t look = Mixed(kFirstHash, lifted.pose);
    return {.look = look, .style = look, .area = lifted.area};
}

const ModelPass::Placed* ModelPass::DrawnOf(const std::vector<Placed>& drawn, const MeshRenderer* renderer) {
    const auto found = std::ranges::lower_bound(drawn, renderer, {}, &Placed::renderer);
    return found != drawn.end() && found->renderer == renderer ? &*found : nullptr;
}

Rect ModelPass::AreaOf(const Mesh& mesh, const Pose& pose, const Placed* before) {
    const Vec2 screen = Screen::Get().size;
    if (before && before->pose == pose && view_.toClip == drawnView_.toClip && screen == drawnScreen_)
        return before->area;
    // Its vertices, not the corners of its bounds, which a part turned aslant or a round one lies well within.
    const Mat4 toClip = view_.toClip * pose.toWorld;
    Vec2 low(1e9f);
    Vec2 high(-1e9f);
    for (const Vec3 place : BuffersOf(mesh).points) {
        const Vec2 point = toClip * Vec4(place, 1);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // An outline reaches its width in clip space across, and as many pixels upwards.
    float reach = 0;
    for (const Vec4 rim : pose.rims)
        reach = std::max(reach, rim.w * 2 / 1000);
    return ClipToPixels(low, high, screen, reach * screen.x / 2 + kAreaMargin).Intersect({Vec2(0), screen});
}

bool ModelPass::UpdateShadows(const Camera& camera) {
    const Object& eye = camera.object();
    const float height = camera.OrthographicSize();
    view_.toShadow = Orthographic(eye.PointToWorld(kForward * camera.shadowDepth),
                                  eye.Rotation() * LookRotation(camera.lightDirection),
                                  {height * camera.Aspect() + 2, height + 1, 15});
    const auto casts = [&](const Item& item) {
        return camera.shadowDepth > 0 && !item.overlay && item.renderer->castsShadow;
    };
    shadowTexel_ = 2 * std::max(height * camera.Aspect() + 2, height + 1) / float(coarseShadows_.side);
    casters_.clear();
    for (Item& item : items_)
        if (casts(item)) {
            item.caster = casters_.size();
            const Mesh& mesh = CasterOf(*item.renderer);
            // One that lies where it lay in the last frame, seen alike, casts as it did.
            if (const Placed* before = item.drawn; before && before->casts && before->shadow.mesh == Lifetime(mesh) &&
                                                   before->pose.toWorld == item.toWorld &&
                                                   view_.toShadow == drawnView_.toShadow) {
                casters_.push_back(before->shadow);
                continue;
            }
            Rect footprint{Vec2(1e9f), Vec2(-1e9f)};
            for (const Vec3 corner : Corners(mesh, item.toWorld)) {
                const Vec2 point = view_.toShadow * Vec4(corner, 1);
                footprint = {glm::min(footprint.min, point), glm::max(footprint.max, point)};
            }
            casters_.push_back({mesh, view_.toShadow * item.toWorld, footprint});
        }
    // Judged once a frame, however often it is drawn.
    if (const std::int64_t frame = Clock::Frame(); frame != judgedFrame_ && casters_ == judgedCasterList_) {
        // None moved, came or went since the last frame judged.
        judgedFrame_ = frame;
        moving_ = false;
    } else if (frame != judgedFrame_) {
        judgedFrame_ = frame;
        judgedCasterList_ = casters_;
        // A few casters that move, come or go in a pile at rest keep the sharp map, which costs less than a field
        // drawn again whole.
        std::vector<std::uint64_t> poses;
        for (const Caster& each : casters_)
            poses.push_back(Mixed(kFirstHash, each));
        std::ranges::sort(poses);
        std::vector<std::uint64_t> changed;
        std::ranges::set_symmetric_difference(poses, judgedCasters_, std::back_inserter(changed));
        moving_ = changed.size() > casters_.size() / 4;
        judgedCasters_ = std::move(poses);
    }
    // A pile at rest keeps the map that it has. A falling one may cast coarser shadows, drawn sharp once it stops.
    const ShadowMap* wanted = moving_ && camera.coarseShadowsWhileMoving ? &coarseShadows_ : &sharpShadows_;
    if (casters_ == drawnCasters_ && shadows_ == wanted)
        return false;
    // Where a few casters moved, came or went, only the part of the map that they covered and cover is drawn again.
    Rect changed = kEverywhere;
    if (shadows_ == wanted && !drawnCasters_.empty()) {
        changed = {Vec2(1e9f), Vec2(-1e9f)};
        const auto byPose = [](const std::vector<Caster>& casters) {
            std::vector<std::pair<std::uint64_t, const Caster*>> sorted;
            for (const Caster& each : casters)
                sorted.emplace_back(Mixed(kFirstHash, each), &each);
            std::ranges::sort(sorted, {}, &std::pair<std::uint64_t, const Caster*>::first);
            return sorted;
        };
        const auto now = byPose(casters_);
        const auto before = byPose(drawnCasters_);
        std::vector<std::pair<std::uint64_t, const Caster*>> differing;
        std::ranges::set_symmetric_difference(now, before, std::back_inserter(differing), {},
                                              &std::pair<std::uint64_t, const Caster*>::first,
                                              &std::pair<std::uint64_t, const Caster*>::first);
        for (const auto& [hash, caster] : differing)
            changed = {glm::min(changed.min, caster->footprint.min), glm::max(changed.max, caster->footprint.max)};
        // With two of the coarser map's pixels to spare for the filtering.
        changed = Rect::Around(changed.Center(), changed.Size() + 8.f / float(coarseShadows_.side));
        if (changed.Size().x * changed.Size().y > 2)
            changed = kEverywhere;
    }
    drawnCasters_ = casters_;
    shadows_ = wanted;

    glBindFramebuffer(GL_FRAMEBUFFER, shadows_->target);
    glViewport(0, 0, shadows_->side, shadows_->side);
    BeginSolids();
    if (changed != kEverywhere) {
        const Vec2 low = glm::clamp(glm::floor((changed.min + 1.f) / 2.f * float(shadows_->side)), Vec2(0),
                                    Vec2(float(shadows_->side)));
        const Vec2 high =
            glm::clamp(glm::ceil((changed.max + 1.f) / 2.f * float(shadows_->side)), low, Vec2(float(shadows_->side)));
        glEnable(GL_SCISSOR_TEST);
        glScissor(GLint(low.x), GLint(low.y), GLsizei(high.x - low.x), GLsizei(high.y - low.y));
    }
    glClear(GL_DEPTH_BUFFER_BIT);
    flat_.Use();
    const GLint toClip = flat_.Uniform("toClip");
    auto caster = casters_.begin();
    for (const Item& item : items_)
        if (casts(item)) {
            const Caster& each = *caster++;
            if (changed != kEverywhere && each.footprint.Intersect(changed).IsEmpty())
                continue;
            // A hull's far side lies behind the model that it wraps, which thus does not shadow itself.
            glCullFace(item.renderer->shadowCaster ? GL_FRONT : GL_BACK);
            Set(toClip, each.toShadow);
            DrawMesh(CasterOf(*item.renderer), each.toShadow);
        }
    glCullFace(GL_BACK);
    glDisable(GL_SCISSOR_TEST);
    return true;
}

bool ModelPass::HasOverlay() const { return std::ranges::any_of(items_, &Item::overlay); }

void ModelPass::Draw(bool overlay, const Rect& area) {
    BeginSolids();
    // Lifted models never meet a shadow. The ground's colours blend across its triangles, and so would a lifted
    // model's made so.
    if (overlay)
        Light(triangleColoured_, view_);
    const LitProgram& program = overlay || casters_.empty() ? unshaded_ : shaded_;
    Light(program, view_);
    glBindTexture(GL_TEXTURE_2D, shadows_->depth);
    drawn_.clear();
    for (const Item& item : items_)
        if (item.overlay == overlay && (area == kEverywhere || !item.area.Intersect(area).IsEmpty()))
            drawn_.push_back(&item);
    FindSendings();
    // The triangles of all that are sent in part go in one upload, as each upload costs the driver as much as a
    // draw whose state changed.
    sends_.clear();
    sentIndices_.clear();
    for (std::size_t i = 0; i < drawn_.size(); ++i)
        sends_.push_back(ChooseSend(*drawn_[i], i, area));
    if (!sentIndices_.empty()) {
        glBindBuffer(GL_COPY_WRITE_BUFFER, someIndices_);
        // Into storage of its own, as the driver may still be drawing with the last.
        glBufferData(GL_COPY_WRITE_BUFFER, 0, nullptr, GL_STREAM_DRAW);
        glBufferData(GL_COPY_WRITE_BUFFER, GLsizeiptr(std::span(sentIndices_).size_bytes()), sentIndices_.data(),
                     GL_STREAM_DRAW);
    }
    const LitProgram* inUse = &program;
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
        const MeshRenderer& model = *drawn_[i]->renderer;
        const LitProgram& own = overlay && BuffersOf(*model.mesh).oneColourEach ? triangleColoured_ : program;
        if (&own != inUse)
            (inUse = &own)->Use();
        Place(own, drawn_[i]->toWorld, TintAndGloss(model));
        SendLit(*drawn_[i], sends_[i]);
    }

    // A fin may be seen from either side. Those of one colour go in one draw, in the same order.
    glDisable(GL_CULL_FACE);
    flat_.Use();
    Set(flat_.Uniform("toClip"), Mat4(1));
    glBindVertexArray(finLayout_);
    glBindBuffer(GL_ARRAY_BUFFER, finVertices_);
    for (std::size_t i = 0; i < drawn_.size(); ++i)
        DrawOutlines(*drawn_[i], i, area);
    SendFins();
    glEnable(GL_CULL_FACE);
}

void ModelPass::FindSendings() {
    const std::int64_t frame = Clock::Frame();
    // Those of models no longer drawn go after a while.
    std::erase_if(sendings_, [&](const Sending& each) { return each.drawnFrame < frame - kSendingFrames; });
    for (const Item* item : drawn_) {
        const auto found = std::ranges::lower_bound(sendings_, item->renderer, {}, &Sending::renderer);
        Sending& sending = found != sendings_.end() && found->renderer == item->renderer
                               ? *found
                               : *sendings_.insert(found, Sending{.renderer = item->renderer});
        sending.drawnFrame = frame;
        const Mat4 toClip = view_.toClip * item->toWorld;
        const Vec2 screen = Screen::Get().size;
        const Lifetime mesh = *item->renderer->mesh;
        // Found again, in the storage that it had, once it moved on the screen or its outlines changed.
        if (sending.mesh != mesh || sending.toClip != toClip || sending.rims != item->rims ||
            sending.screen != screen) {
            sending.mesh = mesh;
            sending.toClip = toClip;
            sending.rims = item->rims;
            sending.screen = screen;
            sending.facingFound = false;
            sending.outlinesFound = false;
        }
    }
    drawnSendings_.clear();
    for (const Item* item : drawn_)
        drawnSendings_.push_back(&*std::ranges::lower_bound(sendings_, item->renderer, {}, &Sending::renderer));
}

ModelPass::Send ModelPass::ChooseSend(const Item& item, std::size_t index, const Rect& area) {
    const Mesh& mesh = *item.renderer->mesh;
    Sending& sending = *drawnSendings_[index];
    // What faces the eye is found where a rectangle cuts the model, and kept while it is held; one wholly within
    // the rectangle is sent whole until then, as finding it costs more than the driver's turning those away.
    const GLsizei count = IndicesDrawn(mesh, sending.toClip);
    if (!sending.facingFound) {
        if (area == kEverywhere || item.area.Intersect(area) == item.area) {
            sent_ += std::size_t(count) / 3;
            return {.whole = true, .indexCount = count};
        }
        sending.facing.Facing(mesh, std::size_t(count), sending.toClip, sending.screen);
        sending.facingFound = true;
    }
    const std::span<const std::uint32_t> firsts = sending.facing.Within(area);
    // Where nearly all of it reaches in, the mesh's own indices serve.
    if (firsts.size() * 10 >= sending.facing.Given() * 9) {
        sent_ += std::size_t(count) / 3;
        return {.whole = true, .indexCount = count};
    }
    const Send send{.firstSent = sentIndices_.size(), .sentCount = firsts.size() * 3};
    AppendTriangles(sentIndices_, std::span<const std::uint32_t>(mesh.indices), firsts);
    sent_ += firsts.size();
    return send;
}

void ModelPass::SendLit(const Item& item, const Send& send) {
    const Buffers& buffers = BuffersOf(*item.renderer->mesh);
    if (send.whole)
        return DrawFirst(buffers, send.indexCount);
    if (send.sentCount == 0)
        return;
    glBindVertexArray(buffers.layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, someIndices_);
    glDrawElements(GL_TRIANGLES, GLsizei(send.sentCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(send.firstSent * sizeof(std::uint32_t)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
}

std::array<Vec4, 2> ModelPass::Rims(const MeshRenderer& renderer) {
    const auto rim = renderer.object().Get<Outline>();
    const auto second = renderer.object().Get<MeshOutline>();
    const bool showsRim = rim && rim->IsEnabled();
    // Within a wider rim of its own colour the second one would not show.
    const bool showsSecond =
        second && second->IsEnabled() && !(showsRim && rim->color == second->color && rim->width >= second->width);
    std::array<Vec4, 2> rims{};
    if (showsSecond)
        rims[0] = {second->color.r, second->color.g, second->color.b, second->width};
    if (showsRim)
        rims[1] = {rim->color.r, rim->color.g, rim->color.b, rim->width};
    return rims;
}

void ModelPass::DrawOutlines(const Item& item, std::size_t index, const Rect& area) {
    Sending& sending = *drawnSendings_[index];
    if (!sending.outlinesFound) {
        sending.outlinesFound = true;
        sending.rimCount = 0;
        // The narrower rim lies within the wider, which covers only what lies beyond it.
        std::array<Vec4, 2> rims = sending.rims;
        if (rims[0].w > rims[1].w)
            std::swap(rims[0], rims[1]);
        if (rims[1].w <= 0)
            return;
        Buffers& buffers = BuffersOf(*item.renderer->mesh);
        if (!buffers.fins)
            buffers.fins = std::make_unique<Fins>(*item.renderer->mesh);
        buffers.fins->Find(sending.toClip);
        float inner = 0;
        for (const Vec4 rim : rims) {
            const float width = rim.w * 2 / 1000;
            if (width <= inner)
                continue;
            const std::vector<Vec3>& triangles =
                buffers.fins->Triangles(sending.screen.x / sending.screen.y, inner, width);
            inner = width;
            if (triangles.empty())
                break;
            Sending::Rim& added = sending.outlines[sending.rimCount++];
            added.color = Vec4(Vec3(rim), 1);
            added.triangles = triangles;
            added.reachingFound = false;
        }
    }
    const bool cut = area != kEverywhere && item.area.Intersect(area) != item.area;
    for (Sending::Rim& rim : std::span(sending.outlines).first(sending.rimCount)) {
        if (!fins_.empty() && rim.color != finColor_)
            SendFins();
        finColor_ = rim.color;
        // What each fin may cover is found where a rectangle first cuts the model: one that moves lies wholly
        // within the rectangle that its move marks, and is sent whole.
        if (cut && !rim.reachingFound) {
            rim.reaching.All(rim.triangles, sending.screen);
            rim.reachingFound = true;
        }
        const std::span<const std::uint32_t> firsts =
            cut ? rim.reaching.Within(area) : std::span<const std::uint32_t>();
        if (!cut || firsts.size() == rim.reaching.Given()) {
            fins_.insert(fins_.end(), rim.triangles.begin(), rim.triangles.end());
            continue;
        }
        AppendTriangles(fins_, std::span<const Vec3>(rim.triangles), firsts);
    }
}

void ModelPass::SendFins() {
    if (fins_.empty())
        return;
    // Into storage of its own, as the driver may still be drawing with the last.
    glBufferData(GL_ARRAY_BUFFER, 0, nullptr, GL_STREAM_DRAW);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(fins_).size_bytes()), fins_.data(), GL_STREAM_DRAW);
    glUniform4fv(flat_.Uniform("color"), 1, glm::value_ptr(finColor_));
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(fins_.size()));
    sent_ += fins_.size() / 3;
    fins_.clear();
}

void ModelPass::Light(const LitProgram& program, const View& view) {
    program.Use();
    Set(program.Uniform("toClip"), view.toClip);
    Set(program.Uniform("toShadow"), view.toShadow);
    Set(program.Uniform("toLight"), view.toLight);
    Set(program.Uniform("toEye"), view.toEye);
    Set(program.Uniform("halfway"), glm::normalize(view.toLight * 2.f + view.toEye * 0.5f));
}

void ModelPass::Place(const LitProgram& program, const Mat4& toWorld, Vec4 tintAndGloss) {
    Set(program.toWorld, toWorld);
    glUniform4fv(program.tintAndGloss, 1, glm::value_ptr(tintAndGloss));
}

void ModelPass::DrawLit(const LitProgram& program, const Mesh& mesh, const Mat4& toWorld, Vec4 tintAndGloss,
                        const Mat4& toClip) {
    Place(program, toWorld, tintAndGloss);
    DrawMesh(mesh, toClip);
}

ModelPass::Buffers& ModelPass::BuffersOf(const Mesh& mesh) {
    std::unique_ptr<Buffers>& buffers = buffers_[&mesh];
    if (!buffers || buffers->source != Lifetime(mesh))
        buffers = std::make_unique<Buffers>(mesh);
    return *buffers;
}

GLsizei ModelPass::IndicesDrawn(const Mesh& mesh, const Mat4& toClip) {
    const Buffers& buffers = BuffersOf(mesh);
    return HiddenStayBehind(toClip) ? buffers.shownCount : buffers.indexCount;
}

void ModelPass::DrawMesh(const Mesh& mesh, const Mat4& toClip) {
    DrawFirst(BuffersOf(mesh), IndicesDrawn(mesh, toClip));
}

void ModelPass::DrawFirst(const Buffers& buffers, GLsizei count) {
    glBindVertexArray(buffers.layout);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
}

Bitmap ModelPass::Portrait(const Mesh& mesh, int side) {
    const Mat4 pose = glm::mat4_cast(Euler(-14, 0, 0) * Euler(0, 18, 0));
    Rect extent{Vec2(1e9f), Vec2(-1e9f)};
    for (const auto& vertex : mesh.vertices) {
        const Vec2 point = pose * Vec4(vertex.position, 1);
        extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
    }
    const float half = std::max({extent.Size().x, extent.Size().y, 0.01f}) * 0.52f;

    const Gl::Target target(Pixels(side * 2), 0);
    target.Bind();
    BeginSolids();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const Mat4 toClip = Orthographic({extent.Center(), 0}, kNoRotation, {half, half, 10});
    Light(unshaded_, {.toClip = toClip, .toLight = glm::normalize(Vec3(-0.35f, 0.45f, -1)), .toEye = -kForward});
    DrawLit(unshaded_, mesh, pose, Vec4(1), toClip * pose);
    return target.Read().Reduced(Pixels(side));
}

std::vector<std::uint32_t> ModelPass::Identify(const DrawList& list, const Camera& camera, Pixels size) {
    std::erase_if(buffers_, [](const auto& buffers) { return !buffers.second->source.Alive(); });
    const Gl::Target target(size, 0);
    target.Bind();
    BeginSolids();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    flat_.Use();
    const GLint toClip = flat_.Uniform("toClip");
    const GLint color = flat_.Uniform("color");
    const Mat4 worldToClip = camera.WorldToClip();
    for (std::uint32_t place = 1; const auto& entry : list.models) {
        if (!entry.state.overlay) {
            // Each byte of the place in a channel of its own, which a target of eight bits a channel keeps exactly.
            const Mat4 placed = worldToClip * entry.item->object().ToWorld();
            Set(toClip, placed);
            glUniform4f(color, float(place & 0xff) / 255, float((place >> 8) & 0xff) / 255,
                        float((place >> 16) & 0xff) / 255, 1);
            DrawMesh(*entry.item->mesh, placed);
        }
        ++place;
    }
    const Bitmap picture = target.Read();
    std::vector<std::uint32_t> places(picture.pixels.size());
    std::ranges::transform(picture.pixels, places.begin(), [](Bitmap::Pixel pixel) {
        return std::uint32_t(pixel.r) | std::uint32_t(pixel.g) << 8 | std::uint32_t(pixel.b) << 16;
    });
    return places;
}
