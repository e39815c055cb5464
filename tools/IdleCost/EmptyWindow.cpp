// The yardstick of tools/idle-cost: the game's window, cleared and shown 60 times a second with the game's pacing,
// and nothing else. Usage: velloro-empty-window [WxH]
#include "Desktop/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <thread>

int main(int argc, char** argv) {
    Pixels size(540, 960);
    if (argc == 2 && std::sscanf(argv[1], "%dx%d", &size.x, &size.y) != 2)
        return 2;
    const Window window(Window::Kind::Visible, size);
    const auto period = std::chrono::steady_clock::duration(std::chrono::seconds(1)) / 60;
    auto nextFrame = std::chrono::steady_clock::now();
    for (;;) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_QUIT)
                return 0;
        glClearColor(0.25f, 0.66f, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window.Handle());
        nextFrame = std::max(nextFrame + period, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}
