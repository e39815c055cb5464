#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Gl.h"
#include "Engine/Render/Mesh.h"

class Camera;

/// Draws lit models with their shadows and outlines.
class ModelPass {
public:
    ModelPass();

    /// Takes the frame's models and brings the shadow map up to date. It changes the bound target.
    void Prepare(const DrawList& list, const Camera& camera);
    /// Into the bound target: the field's models, or the lifted ones.
    void Draw(bool overlay);
    bool HasOverlay() const;
    /// It changes the bound target.
    Bitmap Portrait(const Mesh& mesh, int side);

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
    };
    struct LitProgram : Gl::Program {
        explicit LitProgram(const char* fragmentSource);
        GLint toWorld;
        GLint tintAndGloss;
    };

    void UpdateShadows(const Camera& camera);
    void DrawOutlines(const MeshRenderer& renderer);
    static void Light(const LitProgram& program, const View& view);
    void DrawLit(const LitProgram& program, const Mesh& mesh, const Mat4& toWorld, Vec4 tintAndGloss);
    void DrawMesh(const Mesh& mesh);

    LitProgram shaded_;
    LitProgram unshaded_;
    Gl::Program flat_;
    Gl::Texture shadowMap_;
    Gl::Framebuffer shadowTarget_;
    std::vector<std::unique_ptr<Buffers>> buffers_;
    std::vector<Item> items_;
    std::vector<Caster> casters_;
    std::vector<Caster> drawnCasters_;
    View view_;
};
