#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Gl.h"
#include "Engine/Render/Mesh.h"

class Camera;

/// Draws lit models with their shadows and outlines.
class ModelPass {
public:
    ModelPass();

    /// Which of the pictures would differ from the last frame's.
    struct Changes {
        bool field = false;
        bool overlay = false;
    };

    /// Takes the frame's models and brings the shadow map up to date. It changes the bound target.
    Changes Prepare(const DrawList& list, const Camera& camera);
    /// Into the bound target: the field's models, or the lifted ones.
    void Draw(bool overlay);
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
    void DrawOutlines(const MeshRenderer& renderer);
    static void Light(const LitProgram& program, const View& view);
    void DrawLit(const LitProgram& program, const Mesh& mesh, const Mat4& toWorld, Vec4 tintAndGloss);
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
    std::array<std::vector<Pose>, 2> poses_; ///< The field's, then the lifted ones.
    std::array<std::vector<Pose>, 2> drawnPoses_;
};
