#include "Engine/Render/Renderer.h"

#include "Engine/Core/Screen.h"
#include "Engine/Render/Atlas.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Damage.h"
#include "Engine/Render/Graphic.h"
#include "Engine/Render/ModelPass.h"
#include "Engine/Render/Reaching.h"
#include "Engine/Ui/Canvas.h"

#include <algorithm>
#include <cstring>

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

bool IsSoftware() {
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return device.find("llvmpipe") != device.npos || device.find("softpipe") != device.npos;
}

// Pixel for pixel, sampled at the texels' centres without filtering, over a viewport of the picture's size.
constexpr const char* kExactFragment = R"(
uniform sampler2D page;
in vec2 vUv;
out vec4 pixel;
void main() { pixel = texture(page, vUv); })";

int SampleCount(Renderer::Smoothing smoothing) {
    const bool wanted =
        smoothing == Renderer::Smoothing::Always || (smoothing == Renderer::Smoothing::WithGpu && !IsSoftware());
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return wanted ? std::min(most, 4) : 0;
}

/// Where the picture lies in the bound target: from `corner`, upwards as OpenGL counts, the `Screen`'s size.
struct Placing {
    Pixels corner{0};
    bool framed = false; ///< Whether the target reaches beyond the picture.
    Vec2 scale{1};       ///< Its pixels to one of the screen, as the field's picture has at a lower render scale.
};

/// Limits drawing to `clip` within `area`, both in pixels from the top left of the picture, and always to the
/// picture.
void Scissor(const Rect& clip, const Rect& area, const Placing& placing) {
    const Rect both = clip == kEverywhere ? area : area == kEverywhere ? clip : clip.Intersect(area);
    if (both == kEverywhere && !placing.framed)
        return glDisable(GL_SCISSOR_TEST);
    const Vec2 screen = glm::round(Vec2(Screen::Get().size) * placing.scale);
    const Rect within = both == kEverywhere ? Rect{Vec2(0), screen} : both;
    const Pixels min = glm::clamp(glm::round(within.min * placing.scale), Vec2(0), screen);
    const Pixels max = glm::clamp(glm::round(within.max * placing.scale), Vec2(min), screen);
    glEnable(GL_SCISSOR_TEST);
    glScissor(placing.corner.x + min.x, placing.corner.y + screen.y - max.y, max.x - min.x, max.y - min.y);
}

/// What an object's graphic may cover, in pixels from the top left, under a canvas or in the world seen through
/// `worldToClip`. Something without a size, such as an emitter, may reach anywhere.
Rect Reach(const Object& object, const DrawState& state, const Mat4& worldToClip) {
    if (state.canvas) {
        const Rect area = state.canvas->ScreenArea(object);
        // Half the diagonal covers any rotation.
        const float reach = glm::length(area.Size());
        return reach > 0 ? Rect::Around(area.Center(), Vec2(reach)) : kEverywhere;
    }
    const Rect local = object.Area();
    if (local.IsEmpty())
        return kEverywhere;
    // In the world its corners turn with it.
    const Mat4 toClip = worldToClip * object.ToWorld();
    Vec2 low(1e9f);
    Vec2 high(-1e9f);
    for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = toClip * Vec4(corner, 0, 1);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return ClipToPixels(low, high, Screen::Get().size, 2);
}

/// Spares what lies off the screen from being painted and rasterised at all: the rows of a long list before they
/// scroll into view, or a sprite turning beyond the edge of the world in sight.
bool IsOutOfSight(const Object& object, const DrawState& state, const Mat4& worldToClip) {
    const Rect view = state.clip.Intersect({Vec2(0), Screen::Get().size});
    return Reach(object, state, worldToClip).Intersect(view).IsEmpty();
}

/// What vertices in clip space may cover on a screen of `screen` pixels, from the top left, with a pixel to spare
/// for rounding and smoothing.
Rect PixelArea(std::span<const Painter::Vertex> vertices, Vec2 screen) {
    Vec2 low(1e9f);
    Vec2 high(-1e9f);
    for (const Painter::Vertex& vertex : vertices) {
        low = glm::min(low, Vec2(vertex.position));
        high = glm::max(high, Vec2(vertex.position));
    }
    return ClipToPixels(low, high, screen, 2);
}

/// Where each stage's batches end, and where those drawn over the kept backdrop start.
struct Stages {
    std::size_t field = 0;
    std::size_t underOverlay = 0;
    std::size_t all = 0;
    std::size_t backdrop = 0;
};

/// A graphic that moves over this share of the screen or more is worth keeping a picture of what lies under it.
constexpr float kLargeMover = 1.f / 16;

/// The pixels that the areas of `damage` cover, each counted.
float Covered(const Damage& damage) {
    float size = 0;
    for (const Rect& area : damage.Areas())
        size += area.Size().x * area.Size().y;
    return size;
}

/// Whether `damage` covers this share of the screen or more.
bool Covers(const Damage& damage, float share) {
    const Vec2 screen = Screen::Get().size;
    return Covered(damage) >= share * screen.x * screen.y;
}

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
            if (IsOutOfSight(graphic->object(), state, worldToClip))
                continue;
            const float density = state.canvas ? state.canvas->PixelsPerUnit() : camera->PixelsPerUnit();
            painter.brush = {.toClip =
                                 (state.canvas ? state.canvas->ToClip() : worldToClip) * graphic->object().ToWorld(),
                             .tint = state.tint * graphic->color,
                             .pixelsPerUnit = density * graphic->RasterScale(),
                             .clip = state.clip};
            const std::size_t firstVertex = painter.Vertices().size();
            const std::size_t firstBatch = painter.Batches().size();
            Log::Guard("painting", [&] { graphic->Paint(painter); });
            Remember(firstVertex, firstBatch, space == Space::Field && fieldOfItsOwn);
        }
        return painter.Cut();
    }

    /// Notes what the last graphic painted, from its first vertex and the batches there were before it.
    void Remember(std::size_t firstVertex, std::size_t firstBatch, bool inField) {
        const std::span own = painter.VerticesFrom(firstVertex);
        if (own.empty())
            return;
        const Vec2 screen = Screen::Get().size;
        const auto withBatches = [&](std::uint64_t hash) {
            // Its first vertices may have gone into the batch that was open.
            for (const auto& batch : std::span(painter.Batches()).subspan(firstBatch > 0 ? firstBatch - 1 : 0))
                if (std::size_t(batch.firstVertex) + std::size_t(batch.vertexCount) > firstVertex)
                    hash = Mixed(Mixed(hash, batch.page->serial), batch.clip);
            return hash;
        };
        const std::uint64_t batches = withBatches(Mixed(Mixed(kFirstHash, painter.brush.clip), screen));
        paintedBatches.push_back(batches);
        // One that painted the very vertices that were drawn last, in the same batches, looks as it did and is
        // where it was: it is neither hashed nor held again.
        const std::size_t index = painted.size();
        if (index < drawnBatches.size() && drawnBatches[index] == batches) {
            const Painted& before = drawnPainted[index];
            if (before.inField == inField && before.placeCount == own.size() &&
                std::memcmp(own.data(), &drawnVertices[before.firstPlace], own.size_bytes()) == 0) {
                painted.push_back(before);
                painted.back().firstPlace = firstVertex;
                return;
            }
        }
        std::uint64_t style = Mixed(kFirstHash, own.size());
        for (const Painter::Vertex& vertex : own) {
            const struct {
                float depth;
                Vec2 uv;
                glm::u8vec4 color;
            } rest{vertex.position.z, vertex.uv, vertex.color};
            style = Mixed(style, rest);
        }
        style = withBatches(style);
        KeepSlowMoverStill(own, style, inField, screen);

        places.clear();
        for (const Painter::Vertex& vertex : own)
            places.push_back(vertex.position);
        const std::uint64_t look = Mixed(style, std::as_bytes(std::span(places)));
        const Rect area = PixelArea(own, screen);
        painted.push_back({.look = look,
                           .style = style,
                           .area = area.Intersect(painter.brush.clip).Intersect({Vec2(0), screen}),
                           .inField = inField,
                           .firstPlace = firstVertex,
                           .placeCount = own.size()});
    }

    /// A graphic that looks as it did and has moved by less than a pixel's fraction everywhere since it was last
    /// drawn is drawn where it was: a slow one (a cloud drifting, a wheel turning) is drawn again only when the
    /// move shows, and the picture kept stays the one that a whole drawing gives.
    void KeepSlowMoverStill(std::span<Painter::Vertex> own, std::uint64_t style, bool inField, Vec2 screen) const {
        const std::size_t index = painted.size();
        if (index >= drawnPainted.size())
            return;
        const Painted& before = drawnPainted[index];
        if (before.style != style || before.inField != inField || before.placeCount != own.size())
            return;
        const std::span kept = std::span(drawnVertices).subspan(before.firstPlace, before.placeCount);
        for (std::size_t i = 0; i < own.size(); ++i)
            if (!IsSlowMove(Vec2(own[i].position - kept[i].position), screen))
                return;
        for (std::size_t i = 0; i < own.size(); ++i)
            own[i].position = kept[i].position;
    }

    Stages RecordAll(Graphics graphics, const Camera* camera, bool hasModels) {
        painted.clear();
        paintedBatches.clear();
        fieldOfItsOwn = hasModels;
        atlas.BeginFrame();
        painter.BeginFrame(rasterizingBudget);
        const auto marker = std::ranges::find(graphics, nullptr, &DrawList::Entry<Graphic>::item);
        const std::size_t under = marker == graphics.end() ? 0 : std::size_t(marker - graphics.begin());
        Stages stages;
        stages.field = Record(graphics, Space::Field, camera);
        items = {.field = hasModels ? painted.size() : 0};
        stages.underOverlay = Record(graphics.first(under), Space::Interface, camera);
        items.underOverlay = painted.size();
        Record(graphics, Space::Overlay, camera);
        stages.all = Record(graphics.subspan(under), Space::Interface, camera);
        items.all = painted.size();
        // The buffer still holds the last frame's vertices, as drawn, and is kept alike with them: both change only
        // when they do.
        const std::span now(painter.Vertices());
        if (now.size() != drawnVertices.size() ||
            (!now.empty() && std::memcmp(now.data(), drawnVertices.data(), now.size_bytes()) != 0)) {
            glBindBuffer(GL_ARRAY_BUFFER, vertices);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(now.size_bytes()), now.data(), GL_STREAM_DRAW);
            drawnVertices.assign(now.begin(), now.end());
            reachedScreen = Pixels(0);
        }
        return stages;
    }

    /// Finds the graphic that the kept backdrop lies under, and starts a batch there. What lies under it is all that
    /// was painted before it above the field's picture; with models lifted over the interface, which the backdrop
    /// does not hold, it lies under them. The graphic is known by its style, so that the backdrop stays under it
    /// when others come or go before it.
    void SplitAtBackdrop(Stages& stages, bool liftedModels) {
        const auto under = std::span(painted).first(liftedModels ? items.underOverlay : items.all);
        const auto top = std::ranges::find(under.subspan(items.field), backdropTop.value_or(0), &Painted::style);
        items.backdrop = backdropTop && top != under.end() ? std::size_t(top - under.begin()) : 0;
        // The lowest graphic that moved or changed over a large part of the screen while staying the same thing
        // gets the backdrop under it, unless one already lies under it. One painted first has nothing under it.
        const Vec2 screen = Screen::Get().size;
        const std::size_t end = std::min(items.backdrop > 0 ? items.backdrop : under.size(), drawnPainted.size());
        for (std::size_t i = items.field; i < end; ++i) {
            const Painted& is = painted[i];
            const Painted& was = drawnPainted[i];
            const Vec2 size = is.area.Size();
            if (is.style == was.style && is.look != was.look && size.x * size.y >= kLargeMover * screen.x * screen.y) {
                backdropTop = is.style;
                items.backdrop = i;
                break;
            }
        }
        stages.backdrop = items.field > 0 ? stages.field : 0;
        if (items.backdrop <= items.field)
            return void(items.backdrop = 0);
        // A graphic's first place is that of its first vertex.
        const std::size_t count = painter.Batches().size();
        stages.backdrop = painter.BatchFrom(painted[items.backdrop].firstPlace);
        if (painter.Batches().size() > count)
            for (std::size_t* stage : {&stages.field, &stages.underOverlay, &stages.all})
                *stage += *stage >= stages.backdrop ? 1 : 0;
    }

    /// Where each triangle painted may reach, found again only when the vertices or the screen changed, so that a
    /// part drawn again is sent only those that reach into it.
    void FindReach() {
        const Pixels screen = Screen::Get().size;
        if (reachedScreen == screen)
            return;
        reachedScreen = screen;
        allPlaces.clear();
        for (const Painter::Vertex& vertex : painter.Vertices())
            allPlaces.push_back(vertex.position);
        reach.All(allPlaces, Vec2(screen));
    }

    /// Draws the batches from `first` to `end` within `area`: of each, only the triangles that may reach into it,
    /// in their order, each run of them in one call. The others draw no pixel there, so that leaving them out is
    /// exact; and the state is set only once something is drawn.
    void DrawBatches(std::size_t first, std::size_t end, bool behindModels, const Rect& area) {
        const std::span<const std::uint32_t> reaching =
            first < end ? reach.Within(area) : std::span<const std::uint32_t>();
        bool begun = false;
        for (std::size_t i = first; i < end; ++i) {
            const Painter::Batch& batch = painter.Batches()[i];
            if (batch.clip.Intersect(area).IsEmpty())
                continue;
            const auto start = std::uint32_t(batch.firstVertex);
            const auto stop = start + std::uint32_t(batch.vertexCount);
            bool set = false;
            for (auto at = std::ranges::lower_bound(reaching, start); at != reaching.end() && *at < stop;) {
                const std::uint32_t from = *at;
                std::uint32_t to = from + 3;
                for (++at; at != reaching.end() && *at == to && to < stop; ++at)
                    to += 3;
                if (!begun) {
                    begun = true;
                    behindModels ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
                    glDepthMask(GL_FALSE);
                    glDisable(GL_CULL_FACE);
                    glEnable(GL_BLEND);
                    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                    flat.Use();
                    glBindVertexArray(layout);
                }
                if (!set) {
                    set = true;
                    Scissor(batch.clip, area, placing);
                    glBindTexture(GL_TEXTURE_2D, batch.page->texture);
                }
                glDrawArrays(GL_TRIANGLES, GLint(from), GLsizei(to - from));
            }
        }
        if (begun)
            Scissor(kEverywhere, area, placing);
        glDepthMask(GL_TRUE);
    }

    /// Draws `picture` over the whole of the picture in the bound target; `exact` when the two are of a size; and
    /// `tested` against the depth as the caller set it up, without changing it. A draw and not a copy between
    /// targets, which a software renderer takes as the end of a batch of work.
    void Stretch(GLuint picture, bool exact, bool tested = false) {
        tested ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        glDepthMask(tested ? GL_FALSE : GL_TRUE);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        auto& program = exact ? exactCopy : copy;
        (program ? *program : program.emplace(kCopyVertex, exact ? kExactFragment : kFlatFragment)).Use();
        glBindVertexArray(0);
        glBindTexture(GL_TEXTURE_2D, picture);
        glBindSampler(0, exact ? GLuint(unfiltered) : 0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindSampler(0, 0);
    }

    /// Where the field's picture has to be drawn again, in pixels of the screen that bound whole pixels of a
    /// picture `scale` times as large, with one of those to spare for the filtering of its stretch.
    Damage FieldChanges(const DrawList& list, const Camera& camera, Vec2 scale) {
        const Damage changes = Models().Prepare(list, camera);
        if (changes.IsAll())
            return changes;
        Damage aligned;
        for (const Rect& area : changes.Areas())
            aligned.Add({(glm::floor(area.min * scale) - 1.f) / scale, (glm::ceil(area.max * scale) + 1.f) / scale});
        // Most of it is cheaper drawn whole, in one go.
        if (Covers(aligned, 0.5f))
            aligned.All();
        return aligned;
    }

    /// Where the kept backdrop has to be drawn again: where what lies under it changed since the last frame, as
    /// `Compare` finds it, and where the field's picture did; all of it in a frame drawn whole.
    Damage BackdropChanges(const Damage& fieldChanges, bool whole) {
        if (!backdropKept || whole || items.backdrop == 0 || drawnItems.backdrop == 0) {
            backdropKept = false;
            return {};
        }
        // A backdrop that now lies under another graphic is drawn again where those between the two are.
        Damage changes =
            Compare(std::span(drawnPainted).first(drawnItems.backdrop), std::span(painted).first(items.backdrop));
        for (const Rect& area : fieldChanges.Areas())
            changes.Add(area);
        backdropKept = !changes.IsAll();
        return changes;
    }

    /// Brings the backdrop up to date with `draw`, all of it when it was not kept, and otherwise only once the parts
    /// gone out of date, with `changes`, cover a large part of the screen; and returns it. Until then, those parts
    /// stay out of date, and what is drawn again over them is drawn whole there: that spares a software renderer a
    /// target to draw on in each frame in which a small graphic moves under the backdrop.
    template <class Draw> GLuint KeepBackdrop(const Damage& changes, const Draw& draw) {
        const Pixels size = Screen::Get().size;
        if (!backdrop || backdrop->Size() != size)
            backdropKept = false;
        for (const Rect& area : changes.Areas())
            backdropStale.Add(area);
        if (!backdropKept || backdropStale.IsAll() || Covers(backdropStale, kLargeMover)) {
            placing = {};
            Sized(backdrop, size).Bind();
            for (const Rect& area : backdropKept ? backdropStale.Areas() : std::span(&kEverywhere, 1))
                draw(area);
            glDisable(GL_SCISSOR_TEST);
            backdropStale = {};
            backdropKept = true;
        }
        return backdrop->Resolve();
    }

    /// Whether to draw straight on the surface, which spares a copy: where it keeps the last picture, unless models
    /// lifted over the interface need a depth buffer that it lacks.
    bool DrawsOnSurface(bool hasModels) {
        return surface && surface->keepsPictures && samples == 0 &&
               (surface->hasDepth || !(hasModels && Models().HasOverlay()));
    }

    bool Draw() {
        const DrawList& list = DrawList::Collect();
        const Camera* camera = Camera::Main().Get();
        const bool hasModels = camera && !list.models.empty();
        Stages stages = RecordAll(list.graphics, camera, hasModels);
        const Screen& screen = Screen::Get();
        const Pixels scaled = glm::max(Pixels(glm::round(Vec2(screen.size) * screen.renderScale)), 1);
        const Damage fieldChanges =
            hasModels ? FieldChanges(list, *camera, Vec2(scaled) / Vec2(screen.size)) : Damage();
        const bool liftedModels = hasModels && Models().HasOverlay();
        SplitAtBackdrop(stages, liftedModels);
        FindReach();
        if (hasModels)
            painted.insert(painted.end(), Models().Lifted().begin(), Models().Lifted().end());

        const bool onSurface = DrawsOnSurface(hasModels);
        const Setting setting{.size = screen.size,
                              .fieldSize = hasModels ? scaled : Pixels(0),
                              .background = camera ? camera->background : kBlack,
                              .surface = onSurface ? surface->size : Pixels(0)};
        Damage damage = Compare(drawnPainted, painted);
        // A surface that no longer shows the last picture is drawn on whole, and so is a field that changed all
        // over; where it changed in part, it is drawn again there.
        if (fieldChanges.IsAll() || setting != drawnSetting || (onSurface && !surface->showsLast) || !reuse)
            damage.All();
        for (const Rect& area : fieldChanges.Areas())
            damage.Add(area);
        // A lifted model held where it was drawn that lies wholly within what is drawn again is drawn there at its
        // own pose, and recorded so.
        if (liftedModels) {
            Models().CatchUp(damage);
            std::ranges::copy(Models().Lifted(), painted.end() - std::ssize(Models().Lifted()));
        }
        const Damage backdropChanges = BackdropChanges(fieldChanges, damage.IsAll());
        drawnPainted.swap(painted);
        drawnBatches.swap(paintedBatches);
        drawnSetting = setting;
        drawnItems = items;
        last = {.drawn = !damage.IsEmpty(), .wholeField = damage.IsAll()};
        if (damage.IsEmpty())
            return false;
        if (damage.IsAll())
            unpresented.All();
        for (const Rect& area : damage.Areas())
            unpresented.Add(area);

        // With models, the field is a picture of its own, drawn again only when it changes.
        const Gl::Target* field = hasModels ? &Sized(scaledField, scaled) : nullptr;
        GLuint fieldPicture = 0;
        glClearColor(setting.background.r, setting.background.g, setting.background.b, 1);
        if (field) {
            placing = {.scale = Vec2(scaled) / Vec2(screen.size)};
            field->Bind();
            // Where only some of it changed, the rest keeps its colour and depth, and what lies there is drawn again
            // over the cleared part, tested against the depth kept around it.
            for (const Rect& area : damage.IsAll() ? damage.Areas() : fieldChanges.Areas()) {
                Scissor(kEverywhere, area, placing);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                Models().Draw(false, area);
                DrawBatches(0, stages.field, true, area);
            }
            glDisable(GL_SCISSOR_TEST);
            fieldPicture = field->Resolve();
        }
        const bool sameSize = field && field->Size() == screen.size;
        // What lies under all but the field's picture: that picture, or a cleared one and what is painted first.
        const std::size_t lowest = field ? stages.field : 0;
        const auto drawBase = [&](const Rect& area, bool tested) {
            Scissor(kEverywhere, area, placing);
            if (field)
                return Stretch(fieldPicture, sameSize, tested);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        };
        // A picture drawn whole or mostly, as when graphics come or go under the backdrop's top, is drawn without
        // it, and the backdrop is drawn whole with the next one drawn in part, so that no frame draws both.
        const bool overBackdrop = items.backdrop > 0 && !damage.IsAll() && !Covers(damage, 0.75f);
        if (!overBackdrop)
            backdropKept = false;
        const GLuint backdropPicture = overBackdrop
                                           ? KeepBackdrop(backdropChanges,
                                                          [&](const Rect& area) {
                                                              drawBase(area, false);
                                                              DrawBatches(lowest, stages.backdrop, false, area);
                                                          })
                                           : 0;
        last.overBackdrop = overBackdrop ? stages.backdrop - lowest : 0;

        if (onSurface) {
            placing = {.corner = (surface->size - screen.size) / 2, .framed = surface->size != screen.size};
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            if (damage.IsAll() && placing.framed) {
                glDisable(GL_SCISSOR_TEST);
                glClearColor(0, 0, 0, 1);
                glClear(GL_COLOR_BUFFER_BIT);
                glClearColor(setting.background.r, setting.background.g, setting.background.b, 1);
            }
            glViewport(placing.corner.x, placing.corner.y, screen.size.x, screen.size.y);
            surface->showsLast = true;
            unpresented = {};
        } else {
            placing = {};
            Sized(frame, screen.size).Bind();
        }
        const auto drawArea = [&](const Rect& area, bool overKept) {
            const std::size_t from = overKept ? stages.backdrop : lowest;
            // Lifted models are opaque, so they go first, and what lies under them is drawn only where none of them
            // was, where the depth is still the cleared one: a picture put back costs a software renderer by the
            // pixel.
            if (liftedModels) {
                Scissor(kEverywhere, area, placing);
                glClear(GL_DEPTH_BUFFER_BIT);
                Models().Draw(true, area);
                glDepthRangef(1, 1);
                glDepthFunc(GL_LEQUAL);
            }
            if (overKept) {
                Scissor(kEverywhere, area, placing);
                Stretch(backdropPicture, true, liftedModels);
            } else {
                drawBase(area, liftedModels);
            }
            DrawBatches(std::min(from, stages.underOverlay), stages.underOverlay, liftedModels, area);
            glDepthRangef(0, 1);
            glDepthFunc(GL_LESS);
            DrawBatches(std::max(from, stages.underOverlay), stages.all, false, area);
        };
        // Where the backdrop is out of date, the part is drawn whole.
        for (const Rect& area : damage.Areas()) {
            const auto stale = backdropStale.Areas();
            const bool overKept = overBackdrop && std::ranges::none_of(stale, [&](const Rect& each) {
                                      return each.Intersect(area) == area;
                                  });
            drawArea(area, overKept);
            for (const Rect& each : overKept ? stale : std::span<const Rect>())
                if (const Rect both = each.Intersect(area); !both.IsEmpty())
                    drawArea(both, false);
        }
        glDisable(GL_SCISSOR_TEST);
        drawnOnSurface = onSurface;
        if (hasModels)
            last.modelTriangles = Models().TrianglesSent();
        return true;
    }

    /// What the whole picture depends on besides the models and graphics.
    struct Setting {
        Pixels size{0};
        Pixels fieldSize{0}; ///< Zero without models.
        Color background;
        Pixels surface{0}; ///< Of the surface drawn on, zero for a picture of its own.
        bool operator==(const Setting&) const = default;
    };

    int samples;
    std::chrono::milliseconds rasterizingBudget = std::chrono::hours(1);
    Atlas atlas;
    Painter painter{atlas, [this](const Mesh& mesh, int side) { return Models().Portrait(mesh, side); }};
    Gl::Program flat{kFlatVertex, kFlatFragment};
    Gl::VertexArray layout;
    Gl::Buffer vertices;
    std::optional<Gl::Program> copy;
    std::optional<Gl::Program> exactCopy;
    Gl::Sampler unfiltered;
    std::optional<ModelPass> models;
    std::optional<Gl::Target> frame;
    std::optional<Gl::Target> scaledField;
    std::vector<Painted> painted;
    std::vector<Painted> drawnPainted;
    std::vector<Painter::Vertex> drawnVertices; ///< Those of the graphics painted in the last frame, as drawn.
    /// For each graphic painted, a hash of the batches that its vertices went in, its clip and the screen's size.
    std::vector<std::uint64_t> paintedBatches;
    std::vector<std::uint64_t> drawnBatches;
    std::vector<Vec3> places;    ///< Of the vertices of the graphic painted last.
    std::vector<Vec3> allPlaces; ///< Of all the vertices painted, kept for finding `reach` again.
    Reaching reach;              ///< What each painted triangle may cover on the screen.
    Pixels reachedScreen{0};     ///< The screen that `reach` was found for; zero once the vertices changed.
    /// Where each stage's graphics end in the painted list, and the first one painted over the backdrop, if any.
    struct Items {
        std::size_t field = 0; ///< Zero without a field's picture of its own.
        std::size_t underOverlay = 0;
        std::size_t all = 0;
        std::size_t backdrop = 0;
    };
    Items items;
    Items drawnItems;
    /// The style of the graphic that the kept backdrop lies under: what is painted before it, drawn once.
    std::optional<std::uint64_t> backdropTop;
    std::optional<Gl::Target> backdrop;
    bool backdropKept = false;  ///< Whether the backdrop holds what lay under that graphic, but where out of date.
    Damage backdropStale;       ///< Where it is out of date.
    bool fieldOfItsOwn = false; ///< Whether the field is drawn as a picture of its own.
    Setting drawnSetting;
    bool reuse = true;
    Frame last;
    Damage unpresented; ///< Drawn since the last present.
    Pixels presentedSurface{0};
    std::optional<Surface> surface;
    bool drawnOnSurface = false;
    Placing placing;
};

Renderer::Renderer(Smoothing smoothing) : self_(std::make_unique<Implementation>(smoothing)) {}

Renderer::~Renderer() = default;

void Renderer::SpreadRasterizing() { self_->rasterizingBudget = std::chrono::milliseconds(12); }

bool Renderer::Draw() { return self_->Draw(); }

void Renderer::ReusePictures(bool reuse) { self_->reuse = reuse; }

Renderer::Frame Renderer::LastFrame() const { return self_->last; }

void Renderer::ShowOn(const Surface& surface) { self_->surface = surface; }

void Renderer::Present() {
    Implementation& self = *self_;
    if (!self.surface || self.drawnOnSurface || !self.frame)
        return;
    const Pixels surfaceSize = self.surface->size;
    const Pixels size = self.frame->Size();
    const Pixels corner = (surfaceSize - size) / 2;
    self.frame->Resolve();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const auto copy = [&](Pixels min, Pixels max) {
        // Upwards, as OpenGL counts.
        glBlitFramebuffer(min.x, size.y - max.y, max.x, size.y - min.y, corner.x + min.x, corner.y + size.y - max.y,
                          corner.x + max.x, corner.y + size.y - min.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    };
    // A surface that keeps its pictures still holds the last one presented; another may hand out any.
    if (self.surface->keepsPictures && self.surface->showsLast && !self.unpresented.IsAll() &&
        surfaceSize == self.presentedSurface) {
        for (const Rect& area : self.unpresented.Areas())
            copy(glm::clamp(Pixels(glm::floor(area.min)), Pixels(0), size),
                 glm::clamp(Pixels(glm::ceil(area.max)), Pixels(0), size));
    } else {
        if (size != surfaceSize) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        copy(Pixels(0), size);
    }
    self.unpresented = {};
    self.presentedSurface = surfaceSize;
    self.surface->showsLast = true;
}

Bitmap Renderer::ReadPicture() {
    Implementation& self = *self_;
    if (!self.drawnOnSurface)
        return self.frame ? self.frame->Read() : Bitmap();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return Gl::ReadPixels(self.placing.corner, self.drawnSetting.size);
}

std::vector<std::uint32_t> Renderer::IdentifyModels() {
    const Camera* camera = Camera::Main().Get();
    const Pixels size = Screen::Get().size;
    if (!camera)
        return std::vector<std::uint32_t>(std::size_t(size.x) * std::size_t(size.y), 0);
    return self_->Models().Identify(DrawList::Collect(), *camera, size);
}

void Renderer::Finish() { glFinish(); }
