#pragma once

#include "Engine/Core/Action.h"
#include "Engine/Render/Graphic.h"
#include "Game/Gameplay/ObjectForMatch.h"
#include "Game/Tessaline/Core/TransitionManager.h"

class Canvas;
class GameManager;

/// The button over one of the three objects that the tutorial has the player tap.
class TutorialClickArea : public Component {
public:
    bool isClicked = false;
    Ref<ObjectForMatch> clickGameObject;
    Color colorYellow{191, 191, 0, 255};

    void ClickObject();
    void InvokeOutlineOff();
};

/// Guides the first level: tap three alike, look at the goals, look at the clock.
class TutorialScene : public Component {
public:
    /// The fields of one phase, so that the phases can share their steps.
    struct PhaseParts {
        Ref<Object>& tutorialObject;
        Ref<Object>& messagePopup;
        Ref<Object>& maskingShapeGO; ///< The hole in the shade.
        Ref<Object>& handPhaseGO;    ///< It has a `Group`.
        Ref<Graphic>& alpha;         ///< The shade.
    };

    TransitionSettings transition;
    /// The first three take the board objects, the rest the goal objects.
    std::vector<Ref<Object>> spawnSlots;
    Ref<Canvas> canvas;

    Ref<Object> phase1_tutorialObject;
    Ref<Object> phase1_messagePopup;
    Ref<Object> phase1_maskingShapeGO;
    Ref<Object> phase1_handPhaseGO;
    Ref<Graphic> phase1_alpha;
    Ref<Object> phase1_bg;
    Ref<Object> phase1_maskingShapeGOBack;
    std::vector<Ref<TutorialClickArea>> clickAreas;

    Ref<Object> phase2_tutorialObject;
    Ref<Object> phase2_messagePopup;
    Ref<Object> phase2_maskingShapeGO;
    Ref<Object> phase2_handPhaseGO;
    Ref<Graphic> phase2_alpha;
    Ref<Object> questPanel;

    Ref<Object> phase3_tutorialObject;
    Ref<Object> phase3_messagePopup;
    Ref<Object> phase3_maskingShapeGO;
    Ref<Object> phase3_handPhaseGO;
    Ref<Graphic> phase3_alpha;
    Ref<Object> timeCounter;

    PhaseParts Phase1() {
        return {phase1_tutorialObject, phase1_messagePopup, phase1_maskingShapeGO, phase1_handPhaseGO, phase1_alpha};
    }
    PhaseParts Phase2() {
        return {phase2_tutorialObject, phase2_messagePopup, phase2_maskingShapeGO, phase2_handPhaseGO, phase2_alpha};
    }
    PhaseParts Phase3() {
        return {phase3_tutorialObject, phase3_messagePopup, phase3_maskingShapeGO, phase3_handPhaseGO, phase3_alpha};
    }

    void StartFirstPhase();
    void InvokeFirstPhaseOpenMenu();
    void CheckFirstPhaseClick();
    void EndFirstPhase();
    void StartSecondPhase();
    void EndSecondPhase();
    void StartThirdPhase();
    void EndThirdPhase();
    void StartTutorialGame();

    void QuestContainerOutline(bool value);
    void UpdateUIPosition(const Object& worldObject, Object& uiElement) const;
    void LoadScene(const std::string& sceneName) const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void LineObjectsUp();
    static void Show(const PhaseParts& phase);
    /// Shows a phase that points at something for a while, and then calls `end`.
    void PointAt(const PhaseParts& phase, Vec3 point, float handRise, float handSweep, const Action& end);
    void Dismiss(const PhaseParts& phase, const Action& next);

    Ref<GameManager> gameManager;
    std::size_t previousQuestCount = 0;
    bool phase1Started = false;
    Span guiding_; ///< The level's clock stands as long as it lasts.
};
