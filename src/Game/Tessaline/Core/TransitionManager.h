#pragma once

#include "Engine/Core/Color.h"
#include "Game/Utility/Singleton.h"

/// The colour and timing of a scene change's iris.
struct TransitionSettings {
    Color color = Rgb(0x2A72F0);
    float seconds = 0.35f; ///< To close, and again to open.
};

/// Changes the scene behind a closing and opening iris. It lives for the whole run.
class TransitionManager : public Orvenne::Singleton<TransitionManager> {
public:
    /// Refused while another runs. All but the first also ask the cloud to synchronise.
    void TransitionTo(const std::string& sceneName, const TransitionSettings& settings, float startDelay);

private:
    Task<> Run(std::string sceneName, TransitionSettings settings, float startDelay);

    bool running_ = false;
    bool firstTransition_ = true;
};
