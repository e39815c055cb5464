#pragma once

#include "Engine/Ui/ScrollView.h"
#include "Game/Menu/UI/UILeaderboardsItem.h"
#include "Game/Tessaline/Core/AnimatedButton.h"

/// Shows the top of one of the menu's four boards, and where the player stands on it.
class UILeaderboards : public Popup {
public:
    enum class LeaderboardType { Weekly, TopPlayer };
    enum class LeaderboardScope { Global, Country };

    Ref<Button> weeklyButton;
    Ref<Button> generalButton;
    Ref<AnimatedButton> globalButton;
    Ref<AnimatedButton> countryButton;
    Sprite chooseSprite;
    Sprite nonChooseSprite;
    Sprite chooseBottomSprite;
    Sprite nonChooseBottomSprite;
    Ref<Text> countryNameText;
    Ref<Image> flagSprite;

    // The rows hang from the top of their parent.
    Template firstPlaceItemPrefab;
    Template secondPlaceItemPrefab;
    Template thirdPlaceItemPrefab;
    Template itemPrefab;
    Template playerPrefab;
    Ref<Object> playerStaticGO; ///< The row outside the list, for a player who ranks below it.
    Ref<ScrollView> scrollRect;
    Ref<Object> content;

    int totalItems = 50;
    float scrollSpeed = 1;    ///< List lengths a second.
    float topOffset = 252;    ///< What the list is longer than `totalItems` ordinary rows.
    float focusOffset = 0.1f; ///< The share of the list by which the focus scroll stops short.

    void SelectType(LeaderboardType type);
    void SelectScope(LeaderboardScope scope);

private:
    void OnEnable() override;
    void OnStart() override;

    void CreateRows();
    UILeaderboardsItem& AddRow(const Template& prefab);
    void UpdateTabs();
    void Reload();
    const MenuScene::Board& CurrentBoard() const;
    void ShowRows(int playerRank);
    Task<> FocusOnPlayer();
    void LockForScroll(bool locked);

    LeaderboardType currentType = LeaderboardType::Weekly;
    LeaderboardScope currentScope = LeaderboardScope::Global;
    Ref<MenuScene> menuScene;
    std::vector<Ref<UILeaderboardsItem>> uiLeaderboardsItems; ///< The podium, the player's row, then the rest.
    Ref<Object> playerDynamicGO;
    bool playerIsInList = false;
    float itemHeight = 0;
};
