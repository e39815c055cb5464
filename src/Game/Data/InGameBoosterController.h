#pragma once

#include "Game/Gameplay/Powerup/InGameBoosters/InGameBoosters.h"

/// Runs the booster bar: sets its buttons up, teaches each powerup in the level that unlocks it, and covers the
/// buttons while the bar of slots is full. It sits on the canvas.
class InGameBoosterController : public Component {
public:
    std::vector<Ref<InGameBoosters>> boosterList;
    Ref<Object> boosterPanel; ///< A child of the canvas.
    Ref<Object> tutorialHand;
    Ref<Object> blocker;

    /// At the start of a level; true when a tutorial runs.
    bool CheckForTutorial();
    /// Undo is taught only once there is reason to use it.
    void CheckForTutorialManual();
    bool IsTeaching() const { return tutorialHand->IsActiveSelf(); }
    /// The last powerup that this level unlocks, or empty.
    Ref<InGameBoosters> GetUnlockedBooster() const;
    static void SetTutorialToken(TokensType kind);
    /// Lifts the panel above the tutorial's popup.
    void SetTutorialSibling();

private:
    void OnEnable() override;
    void OnStart() override;
    void Teach();
    void PointAt(const PowerupStatusUI& button);
    void ShowPlainly();
    void CloseHand();
    void BlockScreen(int count);

    int restingSibling_ = 0;
};
