#include "Engine/Render/Renderer.h"

#include "Engine/Core/Screen.h"
#include "Engine/Render/Atlas.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphic.h"
#include "Engine/Render/ModelPass.h"
#include "Engine/Ui/Canvas.h"

#include <algorithm>

namespace {

constexpr const char* kFlatVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = vec4(position, 1.0);
})";

constexpr const char* kFlatFragment = R"(
uniform sampler2D page;
in vec2 vUv;
in vec4 vColor;
out vec4 pixel;
void main() { pixel = texture(page, vUv) * vColor; })";

constexpr const char* kCopyVertex = R"(
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = vec2(gl_VertexID % 2, gl_VertexID / 2) * 2.0;
    vColor = vec4(1.0);
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
})";

int SampleCount(Renderer::Smoothing smoothing) {
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool software = device.find("llvmpipe") != device.npos || device.find("softpipe") != device.npos;
    const bool wanted =
        smoothing == Renderer::Smoothing::Always || (smoothing == Renderer::Smoothing::WithGpu && !software);
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return wanted ? std::min(most, 4) : 0;
}

void Scissor(const Rect& clip) {
    if (clip == kEverywhere)
        return glDisable(GL_SCISSOR_TEST);
    const Pixels screen = Screen::Get().size;
    const Pixels min = glm::clamp(glm::round(clip.min), Vec2(0), Vec2(screen));
    const Pixels max = glm::clamp(glm::round(clip.max), Vec2(min), Vec2(screen));
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, screen.y - max.y, max.x - min.x, max.y - min.y);
}

/// Spares the rows of a long list from being rasterised and drawn before they scroll into view.
bool IsOutOfSight(const Object& object, const DrawState& state) {
    const Rect area = state.canvas->ScreenArea(object);
    // Half the diagonal covers any rotation. Something without a size, such as an emitter, may reach anywhere.
    const float reach = glm::length(area.Size());
    const Rect view = state.clip.Intersect({Vec2(0), Screen::Get().size});
    return reach > 0 && Rect::Around(area.Center(), Vec2(reach)).Intersect(view).IsEmpty();
}

/// Where each stage's batches end.
struct Stages {
    std::size_t field = 0;
    std::size_t underOverlay = 0;
    std::size_t all = 0;
};

} // namespace

struct Renderer::Implementation {
    using Graphics = std::span<const DrawList::Entry<Graphic>>;
    enum class Space { Field, Overlay, Interface };

    explicit Implementation(Smoothing smoothing) : samples(SampleCount(smoothing)) {
        using Vertex = Painter::Vertex;
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
        Gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
        Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    }

    /// Made on first need, so that the first picture does not wait for its shaders.
    ModelPass& Models() { return models ? *models : models.emplace(); }

    const Gl::Target& Sized(std::optional<Gl::Target>& target, Pixels size) const {
        return target && target->Size() == size ? *target : target.emplace(size, samples);
    }

    std::size_t Record(Graphics graphics, Space space, const Camera* camera) {
        const Mat4 worldToClip = camera ? camera->WorldToClip() : Mat4(1);
        for (const auto& [graphic, state, sequence] : graphics) {
            const Space own = state.canvas ? Space::Interface : state.overlay ? Space::Overlay : Space::Field;
            if (!graphic || own != space || (!state.canvas && !camera))
                continue;
            if (state.canvas && IsOutOfSight(graphic->object(), state))
                continue;
            const float density = state.canvas ? state.canvas->PixelsPerUnit() : camera->PixelsPerUnit();
            painter.brush = {.toClip =
                                 (state.canvas ? state.canvas->ToClip() : worldToClip) * graphic->object().ToWorld(),
                             .tint = state.tint * graphic->color,
                             .pixelsPerUnit = density * graphic->RasterScale(),
                             .clip = state.clip};
            Log::Guard("painting", [&] { graphic->Paint(painter); });
        }
        return painter.Cut();
    }

    Stages RecordAll(Graphics graphics, const Camera* camera) {
        atlas.BeginFrame();
        painter.BeginFrame(rasterizingBudget);
        const auto marker = std::ranges::find(graphics, nullptr, &DrawList::Entry<Graphic>::item);
        const std::size_t under = marker == graphics.end() ? 0 : std::size_t(marker - graphics.begin());
        Stages stages;
        stages.field = Record(graphics, Space::Field, camera);
        stages.underOverlay = Record(graphics.first(under), Space::Interface, camera);
        Record(graphics, Space::Overlay, camera);
        stages.all = Record(graphics.subspan(under), Space::Interface, camera);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(painter.Vertices()).size_bytes()), painter.Vertices().data(),
                     GL_STREAM_DRAW);
        return stages;
    }

    void DrawBatches(std::size_t first, std::size_t end, bool behindModels) const {
        behindModels ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        flat.Use();
        glBindVertexArray(layout);
        for (const auto& batch : std::span(painter.Batches()).subspan(first, end - first)) {
            Scissor(batch.clip);
            glBindTexture(GL_TEXTURE_2D, batch.page->texture);
            glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
        }
        Scissor(kEverywhere);
        glDepthMask(GL_TRUE);
    }

    void Stretch(const Gl::Target& source, const Gl::Target& target) {
        const GLuint picture = source.Resolve();
        target.Bind();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        (copy ? *copy : copy.emplace(kCopyVertex, kFlatFragment)).Use();
        glBindVertexArray(0);
        glBindTexture(GL_TEXTURE_2D, picture);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    void Draw() {
        const DrawList& list = DrawList::Collect();
        const Camera* camera = Camera::Main().Get();
        const Stages stages = RecordAll(list.graphics, camera);
        const bool hasModels = camera && !list.models.empty();
        if (hasModels)
            Models().Prepare(list, *camera);

        const Screen& screen = Screen::Get();
        const Pixels scaled = glm::max(Pixels(glm::round(Vec2(screen.size) * screen.renderScale)), 1);
        const Gl::Target& whole = Sized(frame, screen.size);
        const Gl::Target& field = hasModels && scaled != screen.size ? Sized(scaledField, scaled) : whole;

        field.Bind();
        const Color background = camera ? camera->background : kBlack;
        glClearColor(background.r, background.g, background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (hasModels)
            Models().Draw(false);
        DrawBatches(0, stages.field, hasModels);
        if (&field != &whole)
            Stretch(field, whole);

        DrawBatches(stages.field, stages.underOverlay, false);
        if (hasModels && Models().HasOverlay()) {
            glClear(GL_DEPTH_BUFFER_BIT);
            Models().Draw(true);
        }
        DrawBatches(stages.underOverlay, stages.all, false);
    }

    int samples;
    std::chrono::milliseconds rasterizingBudget = std::chrono::hours(1);
    Atlas atlas;
    Painter painter{atlas, [this](const Mesh& mesh, int side) { return Models().Portrait(mesh, side); }};
    Gl::Program flat{kFlatVertex, kFlatFragment};
    Gl::VertexArray layout;
    Gl::Buffer vertices;
    std::optional<Gl::Program> copy;
    std::optional<ModelPass> models;
    std::optional<Gl::Target> frame;
    std::optional<Gl::Target> scaledField;
};

Renderer::Renderer(Smoothing smoothing) : self_(std::make_unique<Implementation>(smoothing)) {}

Renderer::~Renderer() = default;

void Renderer::SpreadRasterizing() { self_->rasterizingBudget = std::chrono::milliseconds(12); }

void Renderer::Draw() { self_->Draw(); }

void Renderer::Present(Pixels surfaceSize) {
    if (!self_->frame)
        return;
    const Pixels size = self_->frame->Size();
    const Pixels corner = (surfaceSize - size) / 2;
    self_->frame->Resolve();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (size != surfaceSize) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Renderer::ReadPicture() { return self_->frame ? self_->frame->Read() : Bitmap(); }

void Renderer::Finish() { glFinish(); }
