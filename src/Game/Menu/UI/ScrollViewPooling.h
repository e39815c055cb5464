#pragma once

#include "Engine/Ui/ScrollView.h"
#include "Game/Menu/UI/UILeaderboardsItem.h"

#include <deque>

/// Shows a leaderboard of any length with only the rows that fit the view, and two more.
class ScrollViewPooling : public Component {
public:
    Ref<ScrollView> scrollRect;
    Ref<Object> content;
    Template itemPrefab; ///< A `UILeaderboardsItem` that hangs from the top of its parent.
    int totalItems = 100;
    float topOffset = 80;
    float heightOffset = 75;
    MenuScene::Board currentLeaderboard;

    void Initialize();
    void Clean();
    void OnScroll();
    Object& GetItem();
    void RecycleItem(Object& row);
    void UpdateItem(Object& row, int index);
    void UpdateVisibleItems(int firstIndex, int lastIndex);
    void OnScrollEndReached();

private:
    void OnStart() override;

    std::vector<Ref<Object>> activeItems;
    std::deque<Ref<Object>> itemPool;
    int visibleItemCount = 0;
    float itemHeight = 0;
    bool isScrollAtEnd = false;
};
