// Owning wrappers of the OpenGL ES objects. Private to the renderer; they need a current context.
#pragma once

#include "Engine/Render/Bitmap.h"

#include <GLES3/gl3.h>

namespace Gl {

template <void (*Create)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)> class Name {
public:
    Name() { Create(1, &name_); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { Delete(1, &name_); }
    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Reads the nearest texel, unfiltered.
struct Sampler : Name<glGenSamplers, glDeleteSamplers> {
    Sampler();
};

/// Filtered linearly and clamped at its edges. It is left bound.
struct Texture : Name<glGenTextures, glDeleteTextures> {
    Texture(Pixels size, GLenum format);
};

class Program {
public:
    /// Throws with the compiler's message. `extensions` are the directives that come before all else.
    Program(const char* vertexSource, const char* fragmentSource, const char* extensions = "");
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void Use() const { glUseProgram(name_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    GLuint name_;
};

/// That part of the framebuffer bound for reading, from `corner` upwards as OpenGL counts, with its rows from the top.
Bitmap ReadPixels(Pixels corner, Pixels size);

/// Describes one attribute of the bound vertex buffer; bytes are normalised.
void Attribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset);

/// Colour and depth to draw into.
class Target {
public:
    Target(Pixels size, int samples);

    Pixels Size() const { return size_; }
    void Bind() const;
    /// Makes the picture the framebuffer to read from, and returns it as a texture.
    GLuint Resolve() const;
    Bitmap Read() const;

private:
    Pixels size_;
    bool multisampled_;
    Texture picture_;
    Framebuffer resolved_;
    Renderbuffer samples_;
    Renderbuffer depth_;
    Framebuffer drawn_;
};

} // namespace Gl
