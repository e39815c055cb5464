/*
 * Opens a notice when the player's level unlocks a booster that has not been announced yet.
 * Initialize raises the input blocker at once if a notice is due, and 3.5 seconds later the second
 * check lowers it and opens the popup. The announced names are kept in a file that both checks
 * read afresh.
 */
#include "Game/Menu/BoosterUnlockController.h"

#include "Engine/Scene/World.h"
#include "Engine/Storage/SavedRecord.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Game/Scenes/MenuScene.h"

namespace {

constexpr const char* kFileName = "boosterUnlockData.json";

} // namespace

void BoosterUnlockController::Initialize() {
    inputBlocker->SetActive(CheckBoosterUnlockManual());
    CallAfter(3.5f, [this] { CheckBoosterUnlock(); });
}

BoosterDefinition BoosterUnlockController::UnlockingNow() const {
    // Only an equal level matches, and the first match wins: at level 7 a booster for level 5 is
    // not found.
    const auto found = std::ranges::find(boosterItemList, Player::ins().Level, &BoosterItemScriptable::unlockLevel);
    return found == boosterItemList.end() ? nullptr : *found;
}

bool BoosterUnlockController::CheckBoosterUnlockManual() {
    LoadBoosterUnlockData();
    const BoosterDefinition booster = UnlockingNow();
    return booster && std::ranges::count(boosterUnlockData.unlockedBoosters, booster->boosterName) == 0;
}

void BoosterUnlockController::CheckBoosterUnlock() {
    // Lowered before the early return, so input comes back whether or not a popup opens.
    inputBlocker->SetActive(false);
    const BoosterDefinition booster = UnlockingNow();
    if (!CheckBoosterUnlockManual())
        return Log::Info("{}", booster ? "Booster already unlocked, no popup shown." : "No booster unlock");

    boosterUnlocking = true;
    Log::Info("Unlock Item :{}", booster->boosterName);
    const auto describe = [&](UIBoosterUnlockMenu& notice) {
        notice.Initialize(booster->boosterSprite, Term(booster->boosterDescription));
    };
    FindFirst<MenuScene>()->OpenPopup<UIBoosterUnlockMenu>("Popups/UIBoosterUnlockMenuPopup", describe, false, true);
    // The name is recorded as the notice opens and does not wait for it to be closed.
    boosterUnlockData.unlockedBoosters.push_back(booster->boosterName);
    SaveBoosterUnlockData();
}

void BoosterUnlockController::LoadBoosterUnlockData() { boosterUnlockData = LoadRecord<BoosterUnlockData>(kFileName); }

void BoosterUnlockController::SaveBoosterUnlockData() const {
    SaveRecord(kFileName, boosterUnlockData, Files::Durability::Cached);
}

void UIBoosterUnlockMenu::Initialize(Sprite sprite, Caption description) {
    unlockImage->sprite = std::move(sprite);
    unlockText->SetText(std::move(description));
}

void UIBoosterUnlockMenu::OnStart() {
    Popup::OnStart();
    const auto spin = [this, rest = shineObject->LocalRotation()](float share) {
        // Each step is computed from the resting rotation, so no error builds up. With 360 degrees
        // a loop ends where it began and restarts without a jump.
        shineObject->SetLocalRotation(rest * Euler(rotateAngles * share));
    };
    FloatTween(*this, 0, 1, duration, spin).With(Ease::Linear).Loops(kForever);
}
