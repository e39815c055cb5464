/*
 * Shows a powerup's name, picture and description with field input off, and closes when a powerup
 * is clicked. OnTutorialStatus goes out as true on enabling and false on disabling.
 */
#include "Game/Gameplay/GameScenePopups/TutorialPopup.h"

#include "Engine/Scene/World.h"
#include "Game/Data/InGameBoosterController.h"
#include "Game/Gameplay/SelectionDetection.h"

void TutorialPopup::InitializePopup(const Powerup& tutorialPowerup) {
    const BoosterItemScriptable& booster = *tutorialPowerup.boosterDataSO;
    headerText->SetText(Term(booster.boosterName));
    boosterImage->sprite = booster.boosterSprite;
    descriptionText->SetText(Term(booster.boosterDescription));
}

void TutorialPopup::OnEnable() {
    Listen(Powerup::OnClickedPowerup, &TutorialPopup::CloseMe);
    LevelPopup::OnEnable();
    OnTutorialStatus.Raise(true);
    ShowGoalOutlines(false);
}

void TutorialPopup::OnStart() {
    LevelPopup::OnStart();
    const auto bar = FindFirst<InGameBoosterController>();
    // The free token may have been used in the frame before the popup came; nothing could close it then.
    if (bar->IsTeaching())
        bar->SetTutorialSibling();
    else
        Close();
}

// Undoing the changes here and not in CloseMe also covers the early Close in OnStart.
void TutorialPopup::OnDisable() {
    SelectionDetection::OnSelectionModeChange.Raise(true);
    OnTutorialStatus.Raise(false);
    ShowGoalOutlines(true);
}

void TutorialPopup::CloseMe(Powerup& tutorialPowerup) {
    // The event carries the base type; for a powerup that is not an InGameBoosters the cast gives
    // null, and the popup just closes.
    if (auto* ofTheBar = dynamic_cast<InGameBoosters*>(&tutorialPowerup))
        ofTheBar->MyStatusUI->EndOfTutorial();
    Close();
}
