#pragma once

#include "Engine/Render/Damage.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Fins.h"
#include "Engine/Render/Gl.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Reaching.h"

#include <unordered_map>

class Camera;

/// A mesh's bounds placed in the world: a box, or a flat or sheared one, given by its centre and its half edges.
struct Solid {
    Vec3 center{0};
    std::array<Vec3, 3> half{};
    std::array<Vec3, 3> along{}; ///< The directions of its edges, zero where its object's scale is.
};

/// Draws lit models with their shadows and outlines.
class ModelPass {
public:
    ModelPass();

    /// Takes the frame's models and brings the shadow map up to date, and returns where the field's models would
    /// look otherwise than in the last frame: where each model that moved, changed, came or went was and is, with
    /// what its shadow falls on, or all of it. It changes the bound target.
    Damage Prepare(const DrawList& list, const Camera& camera);
    /// What each lifted model paints in this frame, its outlines included, in an order that stays while the same
    /// models are lifted.
    std::span<const Painted> Lifted() const { return lifted_; }
    /// Into the bound target: the field's models, or the lifted ones, of which it skips those outside `area`, in
    /// pixels from the top left of the screen.
    void Draw(bool overlay, const Rect& area = kEverywhere);
    /// Draws a lifted model held where it was drawn at its own pose instead, and records it so, where its area
    /// there and at its own pose both lie wholly within one of the rectangles of `drawn` (in pixels from the top
    /// left of the screen), which are drawn again anyway: it costs the same triangles now, and no rectangle of its
    /// own once its move would show. `Lifted` tells what they paint then.
    void CatchUp(const Damage& drawn);
    bool HasOverlay() const;
    /// How many triangles the draws since `Prepare` sent, of the models and their outlines.
    std::size_t TrianglesSent() const { return sent_; }
    /// It changes the bound target.
    Bitmap Portrait(const Mesh& mesh, int side);
    /// Which of the field's models shows at each pixel of a picture of `size`, rows from the top: its place in
    /// `list.models` plus one, or 0 where none does. Lifted models are left out. It changes the bound target.
    std::vector<std::uint32_t> Identify(const DrawList& list, const Camera& camera, Pixels size);

private:
    struct Buffers {
        explicit Buffers(const Mesh& mesh);

        Lifetime source;
        Bounds bounds;
        std::vector<Vec3> outermost; ///< `Mesh::HullPoints`, which a move of the mesh moves farthest.
        std::vector<Vec3> points;    ///< Each place of a vertex once: what it covers on the screen lies within them.
        GLsizei indexCount;
        GLsizei shownCount; ///< `Mesh::ShownCount`, which come first.
        bool oneColourEach; ///< Whether the corners of each of its triangles are of one colour.
        Gl::VertexArray layout;
        Gl::Buffer vertices;
        Gl::Buffer indices;
        std::unique_ptr<Fins> fins; ///< Made when an outline is first drawn around it.
    };
    struct Caster {
        Lifetime mesh;
        Mat4 toShadow;
        Rect footprint; ///< What its bounds cover of the map, from -1 to 1 across.
        bool operator==(const Caster&) const = default;
    };
    struct Placed;
    struct Item {
        const MeshRenderer* renderer;
        float depth;
        bool overlay;
        Mat4 toWorld; ///< Where it is drawn.
        Mat4 own;     ///< Where it is, which it is drawn short of while it is held.
        std::array<Vec4, 2> rims{};
        Rect area{};                   ///< What it may cover on the screen.
        const Placed* drawn = nullptr; ///< A field's model as the last frame drew it, if it did, while `Prepare` runs.
        std::size_t caster = 0;        ///< Its place in `casters_`, if it casts a shadow.
    };
    /// What a model sends to a rectangle drawn again, found when first needed and kept while its place on the
    /// screen and its outlines stay: its triangles that may face the eye and its outlines' fins, with what each may
    /// cover.
    struct Sending {
        const MeshRenderer* renderer = nullptr;
        Lifetime mesh;
        Mat4 toClip{1};
        std::array<Vec4, 2> rims{};
        Vec2 screen{0};
        bool facingFound = false;
        Reaching facing;
        struct Rim {
            Vec4 color;
            std::vector<Vec3> triangles; ///< In clip space.
            bool reachingFound = false;
            Reaching reaching;
        };
        bool outlinesFound = false;
        std::array<Rim, 2> outlines; ///< Innermost first, `rimCount` of them.
        std::size_t rimCount = 0;
        std::int64_t drawnFrame = 0;
    };
    struct View {
        Mat4 toClip{1};
        Mat4 toShadow{1};
        Vec3 toLight{0};
        Vec3 toEye{0};
        bool operator==(const View&) const = default;
    };
    /// All that decides how one model looks, in drawing order.
    struct Pose {
        Lifetime mesh;
        Mat4 toWorld;
        Vec4 tintAndGloss;
        std::array<Vec4, 2> rims; ///< Colour and width of each outline drawn; zero for none.
        bool operator==(const Pose&) const = default;
    };
    struct LitProgram : Gl::Program {
        LitProgram(const char* vertexSource, const char* fragmentSource, const char* extensions = "");
        GLint toWorld;
        GLint tintAndGloss;
    };

    /// False when the map stays as it was.
    bool UpdateShadows(const Camera& camera);
    /// The outlines to draw, outermost last.
    static std::array<Vec4, 2> Rims(const MeshRenderer& renderer);
    /// Which of a model's triangles go into `area`: those that may reach into it, as `firstSent` and `sentCount` of
    /// `sentIndices_`, or where nearly all of them do, all of its mesh's.
    struct Send {
        bool whole = false;
        GLsizei indexCount = 0; ///< How many of the mesh's indices, from the first, it sends whole.
        std::size_t firstSent = 0;
        std::size_t sentCount = 0;
    };
    /// Finds the send of a model and adds its indices to `sentIndices_`.
    Send ChooseSend(const Item& item, std::size_t drawn, const Rect& area);
    /// Sends them, from `someIndices_`.
    void SendLit(const Item& item, const Send& send);
    /// Adds the fins of a model's outlines that may reach into `area` to `fins_`.
    void DrawOutlines(const Item& item, std::size_t drawn, const Rect& area);
    /// Draws `fins_`, in `finColor_`, and empties it.
    void SendFins();
    /// Those of `drawn_`, in `drawnSendings_`.
    void FindSendings();
    static void Light(const LitProgram& program, const View& view);
    /// Where the next lit model's mesh lies, and its tint.
    static void Place(const LitProgram& program, const Mat4& toWorld, Vec4 tintAndGloss);
    void DrawLit(const LitProgram& program, const Mesh& mesh, const Mat4& toWorld, Vec4 tintAndGloss,
                 const Mat4& toClip);
    Buffers& BuffersOf(const Mesh& mesh);
    /// Those of the mesh's bounds, in the world.
    std::array<Vec3, 8> Corners(const Mesh& mesh, const Mat4& toWorld);
    /// A model as drawn, for finding what changed: the same renderer in a pose of its own.
    struct Placed {
        const MeshRenderer* renderer;
        Pose pose;
        Rect area;
        Solid caster;   ///< Where the mesh that casts its shadow is.
        Solid receiver; ///< Where its own mesh is.
        Lifetime casterMesh;
        Caster shadow; ///< As it cast its shadow, where it `casts`.
        bool casts;
    };
    /// What the shadow of `caster` may fall on among `receivers_`, on the screen.
    Rect ShadowArea(const Solid& caster) const;
    /// A model that looks as it did `before` and has moved by less than a pixel everywhere since it was last drawn
    /// is drawn where it was, as a slow graphic is.
    void KeepSlowMoverStill(Pose& pose, const Mesh& mesh, const Pose& before);
    /// Where a model may paint, its outlines included: as `before`, its last, where nothing that decides it changed.
    Rect AreaOf(const Mesh& mesh, const Pose& pose, const Placed* before);
    /// That of `renderer` among `drawn`, which are in the order of their renderers, if there is one.
    static const Placed* DrawnOf(const std::vector<Placed>& drawn, const MeshRenderer* renderer);
    /// How a model looks placed at `toWorld`.
    static Pose PoseOf(const Item& item, const Mat4& toWorld);
    /// Its tint, and its gloss as the fourth.
    static Vec4 TintAndGloss(const MeshRenderer& model);
    /// What a lifted model paints, for comparing frames.
    static Painted PaintedOf(const Placed& lifted);
    /// How many of its indices a mesh drawn through `toClip` sends: only those of the triangles that may show where
    /// the depth kept tells the hidden ones from the surfaces that hide them.
    GLsizei IndicesDrawn(const Mesh& mesh, const Mat4& toClip);
    void DrawMesh(const Mesh& mesh, const Mat4& toClip);
    /// Draws the first `count` of a mesh's indices.
    static void DrawFirst(const Buffers& buffers, GLsizei count);

    LitProgram shaded_;
    LitProgram unshaded_;
    LitProgram triangleColoured_; ///< For lifted models whose triangles each have one colour.
    Gl::Program flat_;
    struct ShadowMap {
        explicit ShadowMap(int side);
        int side;
        Gl::Texture depth;
        Gl::Framebuffer target;
    };
    ShadowMap sharpShadows_;
    ShadowMap coarseShadows_; ///< A quarter of the pixels, while the casters move.
    const ShadowMap* shadows_ = &sharpShadows_;
    /// By the mesh they were made from, which a mesh made later at the same place replaces.
    std::unordered_map<const Mesh*, std::unique_ptr<Buffers>> buffers_;
    std::vector<Item> items_;
    std::vector<std::pair<float, std::uint32_t>> depthOrder_; ///< Of the frame's models: depth and place in the list.
    std::vector<std::uint32_t> rendererOrder_;                ///< Places in `items_`, by their renderers.
    std::vector<Caster> casters_;
    std::vector<Caster> drawnCasters_;
    std::vector<std::uint64_t> judgedCasters_; ///< Those of the last frame, by the hashes of their poses, sorted.
    std::vector<Caster> judgedCasterList_;     ///< The same, as they were.
    std::int64_t judgedFrame_ = -1;
    bool moving_ = false;
    View view_;
    View drawnView_;
    Vec2 drawnScreen_{0};
    std::vector<Placed> placed_; ///< The field's models, in the order of their renderers.
    std::vector<Placed> drawnPlaced_;
    std::vector<Solid> receivers_; ///< Where the field's models are.
    float pixelsPerUnit_ = 1;
    float shadowTexel_ = 0;                  ///< The side of one of the coarser map's pixels, in the world.
    std::vector<Painted> lifted_;            ///< In the order of their renderers.
    std::vector<Placed> liftedPlaced_;       ///< The lifted models, in the order of their renderers; they cast none.
    std::vector<Placed> drawnLiftedPlaced_;  ///< Those of the last frame.
    std::vector<const Item*> drawn_;         ///< Those that the last `Draw` drew.
    std::vector<Sending> sendings_;          ///< Of the models drawn lately, in the order of their renderers.
    std::vector<Sending*> drawnSendings_;    ///< Those of `drawn_`.
    std::vector<Send> sends_;                ///< Those of `drawn_` into the area that `Draw` draws.
    std::vector<std::uint32_t> sentIndices_; ///< Of all the triangles that `sends_` choose, uploaded at once.
    std::vector<Vec3> fins_;                 ///< Of one colour, in clip space, to be drawn in one go.
    Vec4 finColor_{0};
    Gl::Buffer someIndices_; ///< `sentIndices_` of the area drawn last.
    std::size_t sent_ = 0;
    Gl::VertexArray finLayout_;
    Gl::Buffer finVertices_; ///< Of the outline drawn last.
};
