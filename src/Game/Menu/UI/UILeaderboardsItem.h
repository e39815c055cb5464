#pragma once

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Tessaline/Game/Scenes/MenuScene.h"

/// One row of a leaderboard.
class UILeaderboardsItem : public Component {
public:
    static constexpr int kOffTheBoard = -1; ///< The order of a player who ranks below the rows shown.

    Ref<Text> leaderboardOrderText;
    Ref<Text> playerNameText;
    Ref<Text> pointText;
    Ref<Image> avatarImage;
    Ref<Image> flagImage;

    int avatarID = 0;
    bool isGold = false;
    bool isSilver = false;
    bool isBronze = false;
    bool isPlayer = false;
    bool isNormal = false;

    /// `order` counts from 0.
    void SetStats(int order, const std::string& name, int point, int avatar, const std::string& flag, int gender);
    void SetStats(int order, const MenuScene::PlayerData& entry);
    void SetImage(int gender);
    void SetFlag(const std::string& flag);

private:
    void OnCreate() override;

    Ref<MenuScene> menuScene;
};

/// Shows the country's flag in `image`, or nothing when it has none.
void ShowFlag(Image& image, const std::string& countryCode);
