/*
 * Queues what the platform reports and replays it at the start of a frame, so the pointer and key
 * state changes there and not in the middle of one. BeginFrame clears the one-frame flags, then
 * applies reports in order up to and including the first button change. The interface's router
 * sees pointer reports first, and a press it takes is hidden from the field.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Ui/PointerRouter.h"

#include <algorithm>
#include <deque>

namespace {

struct Report {
    enum Kind { Down, Move, Up, Wheel, Key, Typed } kind;
    Vec2 point{0};
    std::string text{};
};

struct InputState {
    std::deque<Report> queue;
    PointerRouter router;
    Vec2 position{0};
    bool pressed = false;
    bool held = false;
    bool released = false;
    // Not cleared by BeginFrame, since a frame may hold no fixed step. EndFixedStep clears it, so
    // of several steps in one frame only the first sees the press.
    std::optional<Vec2> unsteppedPress;
    std::vector<std::string> keys;

    /// True for a change of the button, after which the rest of the queue waits for the next frame.
    bool Apply(const Report& report) {
        switch (report.kind) {
        case Report::Down:
            position = report.point;
            // A press that the router takes leaves `held` false, so the matching Up sets no
            // `released` either.
            pressed = held = !router.Down(position);
            if (pressed)
                unsteppedPress = position;
            return true;
        case Report::Up:
            position = report.point;
            router.Up(position);
            released = std::exchange(held, false);
            return true;
        case Report::Move:
            position = report.point;
            router.Move(position);
            break;
        case Report::Wheel: PointerRouter::Wheel(position, report.point.y); break;
        case Report::Key:
            keys.push_back(report.text);
            Input::OnKey.Raise(report.text);
            break;
        case Report::Typed: Input::OnText.Raise(report.text); break;
        }
        return false;
    }
};

InputState& State() { return PerRun<InputState>(); }

} // namespace

bool Input::PointerPressed() { return State().pressed; }
bool Input::PointerHeld() { return State().held; }
bool Input::PointerReleased() { return State().released; }
std::optional<Vec2> Input::PressInThisStep() { return State().unsteppedPress; }
Vec2 Input::PointerPosition() { return State().position; }
bool Input::KeyPressed(std::string_view key) { return std::ranges::count(State().keys, key) > 0; }

void Input::ReportPointerDown(Vec2 point) { State().queue.push_back({Report::Down, point}); }
void Input::ReportPointerMove(Vec2 point) { State().queue.push_back({Report::Move, point}); }
void Input::ReportPointerUp(Vec2 point) { State().queue.push_back({Report::Up, point}); }
void Input::ReportWheel(float notchesUp) { State().queue.push_back({Report::Wheel, {0, notchesUp}}); }
void Input::ReportKey(std::string key) { State().queue.push_back({Report::Key, {}, std::move(key)}); }
void Input::ReportText(std::string text) { State().queue.push_back({Report::Typed, {}, std::move(text)}); }

void Input::BeginFrame() {
    InputState& state = State();
    state.pressed = state.released = false;
    state.keys.clear();
    // A down and an up queued together take two frames: the first shows pressed and held, the
    // second released.
    for (bool buttonChanged = false; !buttonChanged && !state.queue.empty();) {
        // Moved out and popped before any handler runs, so it is applied once even if a handler
        // queues another.
        const Report report = std::move(state.queue.front());
        state.queue.pop_front();
        Log::Guard("a pointer handler", [&] { buttonChanged = state.Apply(report); });
    }
}

void Input::EndFixedStep() { State().unsteppedPress.reset(); }
