// For WindowTest.sh: the game's own window and loop around a scene that logs whatever reaches it.
// Usage: velloro-window-probe DATA_FOLDER
#include "Desktop/Folders.h"
#include "Desktop/MainLoop.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/PointerRouter.h"

namespace {

// Key and text input arrive through subscriptions, the rest through overrides; each leaves one log
// line.
class Witness : public Pressable {
    void OnEnable() override {
        Listen(Input::OnKey, [](const std::string& key) { Log::Info("key {}", key); });
        Listen(Input::OnText, [](const std::string& text) { Log::Info("text {}", text); });
    }
    void OnUpdate() override {
        // The exchange stores the new size while the old one is compared, so a size is logged once
        // per change. As size_ starts at zero, the first update logs the opening size.
        if (const Pixels size = Screen::Get().size; std::exchange(size_, size) != size)
            Log::Info("size {}x{}", size.x, size.y);
    }
    void OnClick() override { Log::Info("click"); }
    void OnPause(bool paused) override { Log::Info("paused {}", paused); }
    void OnQuit() override { Log::Info("quit"); }

    Pixels size_{0};
};

// Centred 60 units in from both edges, the 120-unit square reaches right into the corner.
void BuildScene() { NewCanvas("Canvas").Child("Corner", Box::At(Anchor::TopLeft, 60, -60, 120, 120)).Add<Witness>(); }

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    PlayInWindow({.dataFolder = argv[1], .assetFolder = AssetFolder()}, "Probe",
                 [] { Scenes::Register("Probe", BuildScene); });
}
