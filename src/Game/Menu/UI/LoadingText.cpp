/*
 * Fetches the localized word once, then a routine rewrites the text every `delay` seconds.
 */
#include "Game/Menu/UI/LoadingText.h"

void LoadingText::OnStart() {
    baseText = Localization::Get("Loading");
    StartRoutine(Animate());
}

Task<> LoadingText::Animate() {
    for (std::size_t dots = 0;; dots = (dots + 1) % 4) {
        loadingText->SetText(baseText + std::string(dots, '.'));
        co_await Wait(delay);
    }
}
