#include "Playtest/Playtest.h"

#include "Content/Catalog.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/ScrollView.h"
#include "Playtest/Observe.h"

#include <cmath>

namespace {

constexpr double kPatience = 120;
constexpr int kDragFrames = 12;
// Long enough for an animated button to fire.
constexpr double kClickTime = 0.15;

/// Turns the wheel once towards the button; false if it is in no scroll view that a wheel can reach.
bool ScrollTowards(const Button& button) {
    const auto view = button.object().GetAbove<ScrollView>();
    if (!view)
        return false;
    const Vec2 middle = Canvas::Of(view->object())->ScreenArea(view->object()).Center();
    const auto under = PointerRouter::ObjectAt(middle);
    if (!under || under->GetAbove<ScrollView>() != view)
        return false;
    Input::ReportPointerMove(middle);
    Input::ReportWheel(Canvas::Of(button.object())->ScreenArea(button.object()).Center().y < middle.y ? 1 : -1);
    return true;
}

} // namespace

Playtest::Playtest(const Options& options) : application_(options.application) {
    ProvideDesktopServices(options.services);
    RegisterContent();
    application_.Launch(kFirstScene);
}

void Playtest::Frame() { application_.Step(kFrameTime); }

void Playtest::Wait(double seconds) {
    for (long frames = std::lround(seconds / kFrameTime); frames > 0; --frames)
        Frame();
}

void Playtest::Suspend(double seconds) {
    application_.SetPaused(true);
    Clock::Skip(seconds);
    application_.SetPaused(false);
}

void Playtest::Away(double seconds) {
    application_.SetPaused(true);
    Wait(seconds);
    application_.SetPaused(false);
}

void Playtest::WaitUntil(const std::string& what, const std::function<bool()>& done) {
    for (const double deadline = Clock::RealNow() + kPatience; !done(); Frame())
        if (Clock::RealNow() > deadline)
            throw std::runtime_error("Waited in vain for " + what);
}

void Playtest::Tap(Vec2 point) {
    Input::ReportPointerDown(point);
    Frame();
    Input::ReportPointerUp(point);
    Frame();
}

void Playtest::Drag(Vec2 from, Vec2 to) {
    Input::ReportPointerDown(from);
    Frame();
    for (int i = 1; i <= kDragFrames; ++i) {
        Input::ReportPointerMove(Lerp(from, to, float(i) / kDragFrames));
        Frame();
    }
    Input::ReportPointerUp(to);
    Frame();
}

void Playtest::Press(const std::string& button) {
    // Five seconds' patience covers a popup that is still springing in and a button that is not ready yet.
    for (int frame = 0; frame < 300; ++frame, Frame()) {
        if (const auto target = Observe::FindButton(button)) {
            Tap(target->point);
            Wait(kClickTime);
            return;
        }
        for (const auto& candidate : Observe::ButtonsNamed(button))
            if (ScrollTowards(*candidate))
                break;
    }
    throw std::runtime_error("No tap can reach a button named " + button);
}

Renderer& Playtest::Drawing() {
    if (!renderer_) {
        window_.emplace(Window::Kind::Offscreen, Screen::Get().size);
        renderer_.emplace(Renderer::Smoothing::Always);
    }
    return *renderer_;
}

Bitmap Playtest::Picture() {
    Renderer& renderer = Drawing();
    // What holds still is judged once a frame against the last frame drawn, and takes its final look (sharp
    // shadows, graphics at their final resolution) in the next: a frame drawn after undrawn ones judges everything
    // that moved meanwhile as moving.
    for (int frame = 0; frame < 2; ++frame)
        application_.Step(kFrameTime, [&] { renderer.Draw(); });
    return renderer.ReadPicture();
}

void Playtest::Shot(const std::string& file) { Picture().SavePng(file); }

std::vector<std::uint32_t> Playtest::IdentifyModels() { return Drawing().IdentifyModels(); }
