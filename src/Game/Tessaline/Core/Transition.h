#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

namespace Tessaline::Core {

/// Changes the scene under a fade through one colour. It catches no input.
class Transition : public Component {
public:
    /// Ignored while another fade runs.
    static void LoadLevel(const std::string& level, float duration, Color fadeColor);
    void StartFade(const std::string& level, float duration, Color fadeColor) {
        StartRoutine(Fade(level, duration, fadeColor));
    }

private:
    Task<> Fade(std::string level, float duration, Color fadeColor);

    static inline Ref<Object> canvasObject;
};

struct SceneTransition : Component {
    std::string scene = "<Insert scene name>";
    float duration = 1; ///< Seconds.
    Color color = kBlack;

    void PerformTransition() const { Transition::LoadLevel(scene, duration, color); }
};

} // namespace Tessaline::Core

using Tessaline::Core::Transition;
