/*
 * Finds or makes pictures and paints them. Pictures from SVG files, emoji and models become a
 * `RasterPicture`, which makes no bitmap until it is painted and then picks one near the width
 * shown; a sliced picture borrows the bitmaps of such a picture, while plates are drawn directly
 * as shapes. `Library` holds the sprites by path or by source and name, so that users asking for
 * the same one share its bitmaps.
 */
#include "Engine/Render/Sprite.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Render/Model.h"
#include "Engine/Storage/Assets.h"
#include "Engine/Text/Typeface.h"

#include <SDL_image.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace {

constexpr float kLargestSide = 2048;

// Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole string is returned.
std::string LastSegment(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::string SvgFile(const std::string& path) { return "Pictures/" + path + ".svg"; }

/// Keeps a bitmap for each width that it has been shown at.
class RasterPicture : public Picture {
public:
    using Rasterizer = std::function<Bitmap(Painter&, Pixels)>;

    RasterPicture(std::string pictureName, float aspect, Rasterizer rasterize)
        : Picture(std::move(pictureName)), aspect_(aspect), rasterize_(std::move(rasterize)) {}

    float Aspect() const override { return aspect_; }

    void Paint(Painter& painter, const Rect& area) const override {
        // The width at which the picture covers the area: at aspect 2, an area of 100 by 100 asks
        // for 200.
        if (const Raster* raster = AtWidth(painter, std::max(area.Size().x, area.Size().y * aspect_)))
            painter.Quad(area, raster->region, {}, raster->outline);
    }

    struct Raster {
        float width;
        Region region;
        std::vector<Vec2> outline; ///< Of what shows of its bitmap.
    };

    /// Null while there is none yet.
    const Raster* AtWidth(Painter& painter, float units) const {
        // For a picture taller than wide the limit is on its height: at aspect 0.5 the width stops
        // at 1024. The bounds stay in order because `ViewBoxSize` refuses aspects of 1/200 or
        // less.
        const float width = std::clamp(units * painter.brush.pixelsPerUnit, 4.f, kLargestSide * std::min(aspect_, 1.f));
        // Dropping entries can move the others, as can adding one, so a returned pointer holds
        // only until the next call.
        std::erase_if(rasters_, [](const Raster& raster) { return !raster.region; });
        for (const Raster& raster : rasters_)
            if (raster.width >= width * 0.95f && raster.width <= width * 1.6f)
                return &raster;
        // A bitmap of the wrong width, the last one made, is shown rather than nothing until
        // rasterising is allowed.
        if (!painter.MayRasterize())
            return rasters_.empty() ? nullptr : &rasters_.back();
        // Small pictures get some extra, so that they stay crisp between pixels.
        const float made = std::ceil(width < 200 ? width * 1.5f : width);
        const Bitmap bitmap = rasterize_(painter, glm::ceil(Vec2(made, made / aspect_)));
        rasters_.push_back({made, painter.Store(bitmap), bitmap.Outline()});
        return &rasters_.back();
    }

private:
    float aspect_;
    Rasterizer rasterize_;
    mutable std::vector<Raster> rasters_;
};

struct SlicedPicture : Picture {
    SlicedPicture(std::shared_ptr<const RasterPicture> whole, float sourceShare, float units)
        : Picture(whole->name), source(std::move(whole)), sourceBorder(sourceShare), border(units) {}

    void Paint(Painter& painter, const Rect& area) const override {
        // Asks for the width at which the source's own border is as wide as the one drawn: a
        // border of 24 that is 0.3 of the source needs it 80 wide. `sourceBorder` must therefore
        // be above 0.
        const auto* raster = source->AtWidth(painter, border / sourceBorder);
        painter.Sliced(area, raster ? raster->region : Region(), Vec2(border), Vec2(sourceBorder));
    }

    std::shared_ptr<const RasterPicture> source;
    float sourceBorder;
    float border;
};

struct PlatePicture : Picture {
    explicit PlatePicture(std::vector<Plate> layers) : Picture("Plates"), plates(std::move(layers)) {}

    void Paint(Painter& painter, const Rect& area) const override {
        for (const Plate& plate : plates) {
            // y is up, so the bottom inset raises `min` and the top inset lowers `max`.
            Rect part{area.min + Vec2(plate.inset.x, plate.inset.w), area.max - Vec2(plate.inset.z, plate.inset.y)};
            part.min.y = Lerp(part.max.y, part.min.y, plate.heightShare);
            const Rect crop = painter.brush.crop;
            // The plate keeps its full shape and is cropped, so its lower corners stay rounded as
            // they were. The crop is put back below, or it would cut the next plate too.
            if (plate.shownFromBottom > 0)
                painter.brush.crop.max.y = std::min(crop.max.y, part.min.y + plate.shownFromBottom);
            painter.Rounded(part, plate.radius, plate.fill);
            painter.brush.crop = crop;
        }
    }

    std::vector<Plate> plates;
};

std::optional<Vec2> ViewBoxSize(const std::string& svg) {
    constexpr std::string_view kKey = "viewBox=";
    const std::size_t at = svg.find(kKey);
    if (at == std::string::npos)
        return std::nullopt;
    std::istringstream numbers(svg.substr(at + kKey.size(), 80));
    char quote = 0;
    Vec2 corner(0);
    Vec2 size(0);
    // The numbers must be parted by white space. A failed read leaves a size of 0, which the test
    // below refuses.
    numbers >> quote >> corner.x >> corner.y >> size.x >> size.y;
    const bool sensible = size.x > 0 && size.y > 0 && size.x < size.y * 200 && size.y < size.x * 200;
    return sensible ? std::optional(size) : std::nullopt;
}

Sprite LoadSvg(const std::string& path) {
    const std::string file = SvgFile(path);
    auto svg = Assets::Read(file);
    if (!svg)
        return nullptr;
    const auto size = ViewBoxSize(*svg);
    if (!size) {
        Log::Error("{} has no usable viewBox", file);
        // Not null, so `Find` keeps it and the error is logged once rather than at each request.
        return Sprites::Plates({});
    }
    // The closure owns the text because new widths may be asked for at any later time, and the
    // stream reads from that memory without copying it.
    const auto rasterize = [file, text = std::move(*svg)](Painter&, Pixels pixels) {
        SDL_RWops* stream = SDL_RWFromConstMem(text.data(), int(text.size()));
        Bitmap bitmap = Bitmap::Take(IMG_LoadSizedSVG_RW(stream, pixels.x, pixels.y));
        SDL_RWclose(stream);
        if (bitmap.IsEmpty())
            Log::Error("Cannot draw {}: {}", file, SDL_GetError());
        return bitmap;
    };
    return std::make_shared<RasterPicture>(LastSegment(path), size->x / size->y, rasterize);
}

struct Library {
    std::map<std::string, Sprite> byPath;
    std::map<std::pair<std::string, std::string>, Sprite> made;

    /// Shared between users, so that they share its bitmaps too.
    Sprite Square(const std::string& source, const std::string& name, RasterPicture::Rasterizer rasterize) {
        // A new key starts out null and is filled in place. For a known key, the new `rasterize`
        // is dropped.
        Sprite& sprite = made[{source, name}];
        if (!sprite)
            sprite =
                std::make_shared<RasterPicture>(name.empty() ? LastSegment(source) : name, 1.f, std::move(rasterize));
        return sprite;
    }
};

} // namespace

Sprite Sprites::Find(const std::string& path) {
    auto& known = PerRun<Library>().byPath;
    if (const auto found = known.find(path); found != known.end())
        return found->second;
    Sprite loaded = LoadSvg(path);
    // A missing picture is not remembered, so it is looked for again the next time.
    if (loaded)
        known[path] = loaded;
    return loaded;
}

Sprite Sprites::Load(const std::string& path) {
    if (Sprite sprite = Find(path))
        return sprite;
    Log::Error("The picture {} is missing", SvgFile(path));
    return Plates({});
}

// Replaces what `Find` returns from now on, even where a file exists; sprites already handed out
// stay as they are.
void Sprites::Register(const std::string& path, Sprite sprite) { PerRun<Library>().byPath[path] = std::move(sprite); }

std::vector<std::string> Sprites::List(const std::string& folder) {
    std::vector<std::string> names = Assets::List("Pictures/" + folder, ".svg");
    // The comparison leaves out pictures in subfolders.
    for (const auto& [path, sprite] : PerRun<Library>().byPath)
        if (const std::string name = LastSegment(path); path == folder + "/" + name)
            names.push_back(name);
    // `unique` drops only equal neighbours, so the names must be sorted first.
    std::ranges::sort(names);
    names.erase(std::ranges::unique(names).begin(), names.end());
    return names;
}

Sprite Sprites::Sliced(const std::string& path, float sourceBorder, float border) {
    Sprite whole = Load(path);
    // Anything without bitmaps to slice, such as registered plates, is returned unsliced.
    if (auto raster = std::dynamic_pointer_cast<const RasterPicture>(whole))
        return std::make_shared<SlicedPicture>(std::move(raster), sourceBorder, border);
    return whole;
}

Sprite Sprites::Emoji(const std::string& emoji, const std::string& name) {
    return PerRun<Library>().Square(
        emoji, name, [emoji](Painter&, Pixels size) { return Typeface::Get().DrawEmoji(emoji, size.x); });
}

Sprite Sprites::OfModel(const std::string& path, const std::string& name) {
    // The model is loaded when a bitmap is first needed, not here.
    return PerRun<Library>().Square(path, name, [path](Painter& painter, Pixels size) {
        return painter.portrait(*LoadModel(path)->Whole(), size.x);
    });
}

Sprite Sprites::Plates(std::vector<Plate> plates) { return std::make_shared<PlatePicture>(std::move(plates)); }
