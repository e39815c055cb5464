#pragma once

#include "Engine/Animation/Skeleton.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Tessaline/Core/Popup.h"

/// Opens a full chest, pays its reward and closes by itself.
class UIChestPopup : public Popup {
public:
    bool isPurpleChest = false;
    Ref<Text> headerText;
    // Positions among the skeleton's animations. The idle ones take turns; of the others only the first is played.
    std::vector<int> standardIdleAnimations;
    std::vector<int> standardActiveAnimations;
    std::vector<int> purpleIdleAnimations;
    std::vector<int> purpleActiveAnimations;
    Ref<Skeleton> chestGraphic;
    Ref<Group> chestGraphicCanvasGroup;
    Ref<Object> nextGraphic;
    Ref<Image> nextGraphicImage;
    Ref<Group> nextGraphicCanvasGroup;
    Ref<Text> rewardText;
    Ref<Object> openButton;
    Ref<Object> shine;
    float rotationSpeed = 100; ///< Degrees a second.
    Sprite coinSprite;
    Sprite lifeSprite;
    Ref<Object> openingParticle;

    void OnAnimatedButtonTriggered();
    void SetReward();

private:
    void OnStart() override;
    void OnUpdate() override;
    void LoadAllAnimations() { animationNames = chestGraphic->AnimationNames(); }
    void PlayIdleAnimation();
    void OnIdleAnimationComplete();
    void PlayAnimation(int animationIndex, bool loop, const Action& onComplete = {});
    Task<> PlayActiveAndTransition(int animationIndex);
    static Tween FadeCanvasGroup(Ref<Group> canvasGroup, float startAlpha, float endAlpha, float duration);
    void ShowReward(Sprite picture, Caption words);
    void RewardCoins(int coins);
    void RewardLives(int lives);

    std::vector<std::string> animationNames;
    std::size_t currentIdleIndex = 0;
    bool isAnimating = false;
};
