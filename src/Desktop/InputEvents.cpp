/*
 * Turns SDL's mouse and keyboard events into calls on Input, with window points converted by the
 * viewport.
 */
#include "Desktop/InputEvents.h"

#include "Engine/Input/Input.h"

#include <SDL.h>

void ReportInput(const SDL_Event& event, const Viewport& viewport) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (const Vec2 point(event.button.x, event.button.y);
            event.button.button == SDL_BUTTON_LEFT && viewport.Shows(point))
            Input::ReportPointerDown(viewport.ToScreen(point));
        break;
    case SDL_MOUSEBUTTONUP:
        // Unlike a press, a release is passed on wherever it happens: a drag begun inside the
        // picture may end outside it.
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::ReportPointerUp(viewport.ToScreen({event.button.x, event.button.y}));
        break;
    case SDL_MOUSEMOTION: Input::ReportPointerMove(viewport.ToScreen({event.motion.x, event.motion.y})); break;
    case SDL_MOUSEWHEEL: Input::ReportWheel(event.wheel.preciseY); break;
    case SDL_KEYDOWN:
        // While a key is held, only the editing keys repeat. Keypad Enter takes Return's name, so
        // listeners need to know just one.
        if (const SDL_Keycode key = event.key.keysym.sym;
            !event.key.repeat || key == SDLK_BACKSPACE || key == SDLK_DELETE || key == SDLK_LEFT || key == SDLK_RIGHT)
            Input::ReportKey(SDL_GetKeyName(key == SDLK_KP_ENTER ? SDLK_RETURN : key));
        break;
    case SDL_TEXTINPUT: Input::ReportText(event.text.text); break;
    default: break;
    }
}
