/*
 * Shows rectangles of the back buffer through a GLX extension. The constructor looks the functions
 * up at run time and gives up at the first thing missing, which leaves copy_ empty and Works
 * false. Show calls copy_ untested, so it may be used only where Works is true. The display and
 * window are those current at construction, and must still exist whenever Show is called.
 */
#include "Desktop/PartShow.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <algorithm>
#include <string_view>

namespace {

// What the window system's binding of OpenGL offers, found at run time so that nothing is linked for it.
using CurrentContext = void* (*)();
using CurrentDisplay = Display* (*)();
using CurrentDrawable = unsigned long (*)();
using QueryExtensions = const char* (*)(Display* display, int screen);
using CopySubBuffer = void (*)(Display* display, unsigned long drawable, int x, int y, int width, int height);

/// In the library of that binding if the window has loaded it, as it does for a context of that binding.
template <class Function> Function Find(void* library, const char* name) {
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

// Matches whole names only, as one may begin another: seeking "GLX_a" in "GLX_ab GLX_a" passes
// over position 0, where a "b" follows, and accepts position 7.
bool Lists(std::string_view extensions, std::string_view name) {
    for (std::size_t at = extensions.find(name); at != extensions.npos; at = extensions.find(name, at + 1))
        if ((at == 0 || extensions[at - 1] == ' ') &&
            (at + name.size() == extensions.size() || extensions[at + name.size()] == ' '))
            return true;
    return false;
}

} // namespace

PartShow::PartShow() {
    // RTLD_NOLOAD yields a handle only if the library is already in the process; otherwise it is
    // null, and so is every function below.
    void* const library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    const auto context = Find<CurrentContext>(library, "glXGetCurrentContext");
    const auto display = Find<CurrentDisplay>(library, "glXGetCurrentDisplay");
    const auto drawable = Find<CurrentDrawable>(library, "glXGetCurrentDrawable");
    const auto query = Find<QueryExtensions>(library, "glXQueryExtensionsString");
    const auto copy = Find<CopySubBuffer>(library, "glXCopySubBufferMESA");
    if (!context || !display || !drawable || !query || !copy || !context())
        return;
    Display* const current = display();
    if (!current || drawable() == 0)
        return;
    // Finding the function is not enough: the library may export it for a driver that does not
    // support it.
    const char* extensions = query(current, DefaultScreen(current));
    if (!extensions || !Lists(extensions, "GLX_MESA_copy_sub_buffer"))
        return;
    copy_ = [copy, current, window = drawable()](Pixels corner, Pixels size) {
        copy(current, window, corner.x, corner.y, size.x, size.y);
    };
}

void PartShow::Show(std::span<const Rect> parts, Pixels surface) const {
    for (const Rect& part : parts) {
        // Rounds outwards so that partly covered pixels are included: 10.4 to 20.2 becomes 10 to
        // 21. A part wholly outside the surface shrinks to nothing and is skipped. The copy counts
        // y from the bottom: rows 100 to 150 of 960 start at 810.
        const Pixels min = glm::clamp(Pixels(glm::floor(part.min)), Pixels(0), surface);
        const Pixels max = glm::clamp(Pixels(glm::ceil(part.max)), min, surface);
        if (max.x > min.x && max.y > min.y)
            copy_({min.x, surface.y - max.y}, max - min);
    }
}
