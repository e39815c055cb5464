#pragma once

#include "Engine/Render/Bitmap.h"

#include <memory>

/// Draws the scene at the `Screen`'s size: the field, the interface up to the `OverlayLayer`, what is lifted
/// into that layer, then the rest of the interface. It needs a current OpenGL ES 3.0 context all its life.
class Renderer {
public:
    enum class Smoothing {
        WithGpu, ///< Multisampling is too slow in software.
        Always,
        Never,
    };

    explicit Renderer(Smoothing smoothing);
    ~Renderer();

    /// From here on, new pictures and letters are rasterised over several frames if they would stall one.
    /// That happens while a popup fades in, where it does not show.
    void SpreadRasterizing();
    /// Draws what changed since the last picture, and returns false when nothing did.
    bool Draw();
    /// False draws every picture whole, as a reference for the pictures drawn in part.
    void ReusePictures(bool reuse);

    struct Frame {
        bool drawn = false;
        bool wholeField = false; ///< Whether the field's models and sprites were drawn, and all the rest.
        /// The batches of graphics that lie under a part drawn again and were not drawn there, as a picture kept of
        /// them was.
        std::size_t overBackdrop = 0;
        std::size_t modelTriangles = 0; ///< Those of the models and their outlines, sent to be drawn.
    };
    Frame LastFrame() const;
    /// The context's own surface, as the window reports it.
    struct Surface {
        Pixels size{0};
        /// Whether a swap leaves it holding the picture just shown, which the next one can then be drawn over.
        bool keepsPictures = false;
        /// Whether it has a depth buffer, which models lifted over the interface need to be drawn there.
        bool hasDepth = false;
        /// Whether it still shows the last picture presented: not once it was resized or covered.
        bool showsLast = false;
    };
    /// Shows the next picture in the middle of `surface`. On one that keeps its pictures, the next `Draw` draws
    /// there straight away, unless models lifted over the interface need a depth buffer that it lacks; otherwise it
    /// draws a picture of its own, which `Present` copies there, only where it changed if the surface keeps the rest.
    void ShowOn(const Surface& surface);
    /// Puts what the last `Draw` drew on the surface, and anything it had not yet shown there.
    void Present();
    /// The last picture, wherever it was drawn.
    Bitmap ReadPicture();
    /// Which of the field's models shows at each pixel of the screen, rows from the top: its place in
    /// `DrawList::Collect().models` plus one, or 0 where none does. Lifted models and the interface are left out, and
    /// the next `Draw` draws as if this had not been asked.
    std::vector<std::uint32_t> IdentifyModels();
    /// Waits until the drawing has really been done, for measuring it.
    static void Finish();

private:
    struct Implementation;
    std::unique_ptr<Implementation> self_;
};
