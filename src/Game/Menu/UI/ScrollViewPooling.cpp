/*
 * Shows a long list with a few rows that are moved and refilled as the view scrolls. `Initialize`
 * measures a row and sizes the content for the full list; `OnScroll` then works out the first
 * visible index, and `UpdateVisibleItems` takes rows from the pool or returns them.
 */
#include "Game/Menu/UI/ScrollViewPooling.h"

#include "Engine/Ui/Layout.h"

void ScrollViewPooling::OnStart() {
    // Rows are placed by hand in `UpdateItem`, which an active layout would override.
    if (const auto layout = content->Get<Layout>())
        layout->SetEnabled(false);
}

void ScrollViewPooling::Initialize() {
    Clean();
    Object& sample = GetItem();
    itemHeight = sample.Size().y;
    RecycleItem(sample);

    // A view of 800 with rows of 100 gives 8 + 2 = 10 rows, which covers those cut off at the
    // edges.
    visibleItemCount = int(std::ceil(scrollRect->object().Size().y / itemHeight)) + 2;
    content->SetSize({content->Size().x, itemHeight * float(totalItems) + topOffset + heightOffset});
    UpdateVisibleItems(0, visibleItemCount - 1);
    scrollRect->onValueChanged.Subscribe(*this, [this] { OnScroll(); });
}

void ScrollViewPooling::Clean() {
    // Active rows go to the pool first, so that the next loop destroys them as well.
    for (const auto& row : std::exchange(activeItems, {}))
        RecycleItem(*row);
    for (const auto& row : std::exchange(itemPool, {}))
        row->Destroy();
    scrollRect->onValueChanged.Unsubscribe(*this);
    scrollRect->SetOffset(0);
    content->SetSize({content->Size().x, 0});
    isScrollAtEnd = false;
}

Object& ScrollViewPooling::GetItem() {
    if (itemPool.empty())
        return Instantiate(itemPrefab, content);
    Object& row = *itemPool.front();
    itemPool.pop_front();
    return row.SetActive(true);
}

void ScrollViewPooling::RecycleItem(Object& row) { itemPool.emplace_back(row.SetActive(false)); }

void ScrollViewPooling::UpdateItem(Object& row, int index) {
    row.SetSize({row.Size().x, itemHeight}).SetAnchoredPosition({0, -topOffset - itemHeight * float(index)});
    row.SetActive(true).Get<UILeaderboardsItem>()->SetStats(index, currentLeaderboard.at(index));
}

void ScrollViewPooling::OnScroll() {
    // An offset of 250 with rows of 100 gives index 2. The clamp covers a negative offset.
    const int firstIndex = std::max(int(scrollRect->Offset() / itemHeight), 0);
    UpdateVisibleItems(firstIndex, firstIndex + visibleItemCount - 1);

    // Reports the end once on arrival, not on each scroll event there.
    const bool wasAtEnd = std::exchange(isScrollAtEnd, scrollRect->Offset() >= scrollRect->MaxOffset());
    if (isScrollAtEnd && !wasAtEnd)
        OnScrollEndReached();
}

void ScrollViewPooling::UpdateVisibleItems(int firstIndex, int lastIndex) {
    const int end = std::min({lastIndex + 1, totalItems, int(currentLeaderboard.size())});
    // Near the end fewer rows are needed: from index 95 of 100, only 5. An empty board gives 0.
    const int wanted = std::clamp(end - firstIndex, 0, visibleItemCount);
    for (; std::ssize(activeItems) > wanted; activeItems.pop_back())
        RecycleItem(*activeItems.back());
    while (std::ssize(activeItems) < wanted)
        activeItems.emplace_back(GetItem());
    for (int i = 0; i < wanted; ++i)
        UpdateItem(*activeItems[i], firstIndex + i);
}

void ScrollViewPooling::OnScrollEndReached() { Log::Info("Scroll'un sonuna ulaşıldı!"); }
