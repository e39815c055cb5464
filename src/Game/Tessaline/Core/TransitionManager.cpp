/*
 * Closes a round hole over the old scene, loads the new one while it is shut, then opens it again.
 * `running_` admits one transition at a time, from the call until the load.
 */
#include "Game/Tessaline/Core/TransitionManager.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/Services/CloudStore.h"
#include "Engine/Tween/Motions.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"

void TransitionManager::TransitionTo(const std::string& sceneName, const TransitionSettings& settings,
                                     float startDelay) {
    if (std::exchange(running_, true))
        return Log::Warning("The transition to {} was refused: another is running", sceneName);
    // The exchange comes first, so the first transition clears the flag even if the cloud is
    // unavailable.
    if (CloudStore& cloud = Services::Get<CloudStore>(); !std::exchange(firstTransition_, false) && cloud.IsAvailable())
        cloud.Synchronize();
    StartTask(Run(sceneName, settings, startDelay));
}

Task<> TransitionManager::Run(std::string sceneName, TransitionSettings settings, float startDelay) {
    const Ref canvas = NewCanvas("Iris", 1000);
    canvas->KeepAcrossScenes();
    // The canvas's diagonal, so that the open hole reaches the corners: 1080 by 1920 gives about
    // 2203.
    const Vec2 open(glm::length(canvas->Size()));
    const Ref iris = canvas->Add<CutOut>();
    iris->color = settings.color;
    iris->radius = open.x;
    iris->hole = canvas->Child("Hole", Box::Sized(open.x, open.y));
    iris->catchesPointer = true;

    co_await SizeTo(iris->hole, Vec2(0), settings.seconds).Delay(startDelay).With(Ease::InOutSine);
    Scenes::Load(sceneName);
    // Cleared before the iris opens, so the new scene can already ask for another transition.
    running_ = false;
    co_await NextFrame();
    co_await SizeTo(iris->hole, open, settings.seconds).With(Ease::InQuad);
    canvas->Destroy();
}
