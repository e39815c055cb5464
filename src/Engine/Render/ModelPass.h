#pragma once

#include "Engine/Render/Damage.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Gl.h"
#include "Engine/Render/Mesh.h"

class Camera;

/// Draws lit models with their shadows and outlines.
class ModelPass {
public:
    ModelPass();

    /// Takes the frame's models and brings the shadow map up to date, and returns whether the field's models would
    /// look otherwise than in the last frame. It changes the bound target.
    bool Prepare(const DrawList& list, const Camera& camera);
    /// What each lifted model paints in this frame, in drawing order, its outlines included.
    std::span<const Painted> Lifted() const { return lifted_; }
    /// Into the bound target: the field's models, or the lifted ones, of which it skips those outside `area`, in
    /// pixels from the top left.
    void Draw(bool overlay, const Rect& area = kEverywhere);
    bool HasOverlay() const;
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
        GLsizei indexCount;
        Gl::VertexArray layout;
        Gl::Buffer vertices;
        Gl::Buffer indices;
    };
    struct Caster {
        Lifetime mesh;
        Mat4 toShadow;
        bool operator==(const Caster&) const = default;
    };
    struct Item {
        const MeshRenderer* renderer;
        float depth;
        bool overlay;
        Mat4 toWorld; ///< Where it is drawn.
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
        explicit LitProgram(const char* fragmentSource);
        GLint toWorld;
        GLint tintAndGloss;
    };

    /// False when the map stays as it was.
    bool UpdateShadows(const Camera& camera);
    /// The outlines to draw, outermost last.
    static std::array<Vec4, 2> Rims(const MeshRenderer& renderer);
    void DrawOutlines(const Item& item);
    static void Light(const LitProgram& program, const View& view);
    void DrawLit(const LitProgram& program, const Mesh& mesh, const Mat4& toWorld, Vec4 tintAndGloss);
    const Buffers& BuffersOf(const Mesh& mesh);
    /// Those of the mesh's bounds, in clip space.
    std::array<Vec2, 8> Corners(const Mesh& mesh, const Mat4& toWorld);
    /// A lifted model that looks as it did and has moved by less than a pixel everywhere since it was last drawn is
    /// drawn where it was, as a slow graphic is.
    void KeepSlowMoverStill(Pose& pose, const Mesh& mesh);
    /// Where a lifted model may paint, and what decides how it looks.
    Painted PaintedBy(const Mesh& mesh, const Pose& pose);
    void DrawMesh(const Mesh& mesh);

    LitProgram shaded_;
    LitProgram unshaded_;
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
    std::vector<std::unique_ptr<Buffers>> buffers_;
    std::vector<Item> items_;
    std::vector<Caster> casters_;
    std::vector<Caster> drawnCasters_;
    std::vector<Caster> judgedCasters_; ///< Those of the last frame.
    std::int64_t judgedFrame_ = -1;
    bool moving_ = false;
    View view_;
    View drawnView_;
    std::vector<Pose> poses_; ///< Of the field's models.
    std::vector<Pose> drawnPoses_;
    std::vector<Painted> lifted_;
    std::vector<Pose> liftedPoses_;      ///< As drawn, in drawing order.
    std::vector<Pose> drawnLiftedPoses_; ///< Those of the last frame.
    std::vector<const Item*> drawn_;     ///< Those that the last `Draw` drew.
};
