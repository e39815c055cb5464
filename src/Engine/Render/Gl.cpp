/*
 * Builds shader programs, textures and offscreen targets, and reads pixels back. A target draws
 * either straight into its picture or, when multisampled, into a renderbuffer that `Resolve`
 * copies to the picture. Many of these functions leave their framebuffer, renderbuffer or texture
 * bound, so callers must bind what they need afterwards.
 */
#include "Engine/Render/Gl.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

void AttachShader(GLuint program, GLenum kind, const char* source, const char* extensions) {
    // The order matters: the version line must come first, and extension directives must precede
    // the first declaration, here the default precision.
    const std::array lines{"#version 300 es\n", extensions, "precision highp float;\n", source};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, GLsizei(lines.size()), lines.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, GLsizei(message.size()), nullptr, message.data());
    glAttachShader(program, shader);
    // This only marks the shader for deletion: while attached it lives on, and goes with the
    // program.
    glDeleteShader(shader);
    // Thrown only after the shader was handed to the program and marked, so the failure leaves no
    // separate shader to free.
    if (!compiled)
        throw std::runtime_error(std::string("Cannot compile a shader: ") + message.data());
}

void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, Pixels size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

} // namespace

Gl::Texture::Texture(Pixels size, GLenum format) {
    glBindTexture(GL_TEXTURE_2D, *this);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Gl::Sampler::Sampler() {
    glSamplerParameteri(*this, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(*this, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(*this, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(*this, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Gl::Program::Program(const char* vertexSource, const char* fragmentSource, const char* extensions)
    : name_(glCreateProgram()) {
    AttachShader(name_, GL_VERTEX_SHADER, vertexSource, extensions);
    AttachShader(name_, GL_FRAGMENT_SHADER, fragmentSource, extensions);
    glLinkProgram(name_);
    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("Cannot link a shader program");
}

void Gl::Attribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Any type but float is normalised, so an unsigned byte of 255 reaches the shader as 1. The
    // pointer argument is really a byte offset into the bound vertex buffer.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, GLsizei(stride),
                          reinterpret_cast<const void*>(offset));
}

Gl::Target::Target(Pixels size, int samples) : size_(size), multisampled_(samples > 0), picture_(size, GL_RGBA8) {
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
    if (multisampled_) {
        glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
        AttachStorage(samples_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    }
    // Goes to whichever framebuffer is bound by now, `drawn_` when multisampled and `resolved_`
    // otherwise. Depth takes the same sample count as the colour beside it, as a complete
    // framebuffer needs.
    AttachStorage(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("Cannot create a surface to draw on");
}

void Gl::Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_ ? drawn_ : resolved_);
    glViewport(0, 0, size_.x, size_.y);
}

GLuint Gl::Target::Resolve() const {
    if (multisampled_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
        // A multisampled source requires equal rectangles on both sides, so this cannot also
        // scale. Depth is not copied.
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // The copy above left the multisampled framebuffer bound for reading, and `glReadPixels`
    // cannot read from that. After a multisampled resolve, drawing also goes to `resolved_` until
    // `Bind` is called again.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
    return picture_;
}

Bitmap Gl::Target::Read() const {
    Resolve();
    return ReadPixels(Pixels(0), size_);
}

Bitmap Gl::ReadPixels(Pixels corner, Pixels size) {
    Bitmap bitmap(size);
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL returns the bottom row first, so rows are swapped in pairs from the outside in. With
    // 5 rows, 0 swaps with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
    return bitmap;
}
