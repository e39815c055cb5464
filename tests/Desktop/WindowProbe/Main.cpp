// For WindowTest.sh: the game's own window and loop around a scene that logs whatever reaches it.
// Usage: velloro-window-probe DATA_FOLDER
#include "Desktop/Folders.h"
#include "Desktop/MainLoop.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/PointerRouter.h"

namespace {

class Witness : public Pressable {
    void OnEnable() override {
        Listen(Input::OnKey, [](const std::string& key) { Log::Info("key {}", key); });
        Listen(Input::OnText, [](const std::string& text) { Log::Info("text {}", text); });
    }
    void OnUpdate() override {
        if (const Pixels size = Screen::Get().size; std::exchange(size_, size) != size)
            Log::Info("size {}x{}", size.x, size.y);
    }
    void OnClick() override { Log::Info("click"); }
    void OnPause(bool paused) override { Log::Info("paused {}", paused); }
    void OnQuit() override { Log::Info("quit"); }

    Pixels size_{0};
};

/// Crosses the picture a little way in its first second and then stands, so that the window shows it only where it
/// changed.
class Mover : public Component {
    void OnUpdate() override {
        if (frames_ < 60)
            object().SetAnchoredPosition({-100 + 3 * frames_++, 50});
    }

    int frames_ = 0;
};

void BuildScene() {
    Object& canvas = NewCanvas("Canvas");
    canvas.Child("Corner", Box::At(Anchor::TopLeft, 60, -60, 120, 120)).Add<Witness>();
    Object& mover = canvas.Child("Mover", Box::At(-100, 50, 70, 40));
    mover.Add<Image>(nullptr, Rgb(0xE88033));
    mover.Add<Mover>();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    PlayInWindow({.dataFolder = argv[1], .assetFolder = AssetFolder()}, "Probe",
                 [] { Scenes::Register("Probe", BuildScene); });
}
