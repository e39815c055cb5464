#pragma once

#include "Engine/Ui/Text.h"
#include "Game/Tessaline/Core/BaseScene.h"

namespace Tessaline::Game::UI {

/// Shows the lives and the time to the next, and leads to the lives shop.
class BuyLivesBar : public Component {
public:
    Ref<BaseScene> menuScene; ///< When empty, the loaded scene's.
    Sprite enabledLifeSprite;
    Sprite disabledLifeSprite;
    Ref<Image> lifeImage;
    Ref<Text> numLivesText;
    Ref<Text> timeToNextLifeText;
    Ref<Image> buttonImage;
    Sprite enabledButtonSprite;
    Sprite disabledButtonSprite;
    Ref<Object> moreButton;
    bool moreButtonActive = false;

    // `EndlessLife` fades these and writes the time.
    Ref<Group> endlessGO;
    Ref<Group> endlessTimeGO;
    Ref<Group> lifeTextGO;
    Ref<Group> lifeRefillTimeTextGO;
    Ref<Text> endlessTimeText;

    void CheckMaxLive();
    void MoreButtonEnableDisable(bool enable);
    void OnLivesCountdownUpdated(int secondsLeft, int lives);
    void OnLivesCountdownFinished(int lives);
    void LocalizationChange();
    void StartBarAnimation();
    void OnBuyButtonPressed();

private:
    void OnStart() override;
    void ShowLives(int lives);
};

} // namespace Tessaline::Game::UI

using Tessaline::Game::UI::BuyLivesBar;
