#pragma once

#include "Engine/Ui/Text.h"

/// Shows the word for "loading", followed by none to three dots in turn.
class LoadingText : public Component {
public:
    std::string baseText = "LOADING";
    float delay = 0.25f; ///< Seconds from one dot to the next.
    Ref<Text> loadingText;

private:
    void OnStart() override;
    Task<> Animate();
};
