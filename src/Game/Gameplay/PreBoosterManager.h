#pragma once

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Gameplay/Powerup/PreGameBoosters/PreGameBoosters.h"

/// The banner of a pre-level booster.
class PreBoosterUI : public Component {
public:
    Ref<Text> headerText;
    Ref<Image> boosterImage;

    void SetPreboosterUI(Caption header, Sprite sprite);
};

class PreBoosterManager : public Component {
public:
    std::vector<Ref<PreGameBoosters>> preBoosters;

    /// By a picked `TokensType` value; empty when there is no such booster.
    Ref<PreGameBoosters> GetBoosterWithID(int id) const;
    /// Shows the booster's banner, and ends when that has gone.
    Task<> DoPreboosterEffect(Ref<PreGameBoosters> booster);
};
