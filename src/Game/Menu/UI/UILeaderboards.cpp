/*
 * Shows four boards, weekly or general and global or by country, in one set of rows that is
 * created once and refilled. Choosing a tab sets the type or scope, redraws the tabs and reloads.
 * A reload takes the matching board from the menu scene, lays out the rows and then either shows
 * the separate row for a player below the list or scrolls to the player's place in it. Row order
 * in `uiLeaderboardsItems` is fixed at creation, and the layout depends on it.
 */
#include "Game/Menu/UI/UILeaderboards.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Clock.h"
#include "Engine/Scene/World.h"
#include "Engine/Text/Locale.h"
#include "Game/Utility/FirebaseManager.h"

namespace {

constexpr int kPodiumPlaces = 3;
constexpr float kFocusDelay = 0.75f;

} // namespace

void UILeaderboards::OnEnable() { FirebaseManager::Instance()->ScreenNameFirebaseCall("LeaderboardScreen"); }

void UILeaderboards::OnStart() {
    Popup::OnStart();
    menuScene = FindFirst<MenuScene>();
    weeklyButton->Bind(BIND(*this, SelectType, LeaderboardType::Weekly));
    generalButton->Bind(BIND(*this, SelectType, LeaderboardType::TopPlayer));
    globalButton->Bind(BIND(*this, SelectScope, LeaderboardScope::Global));
    countryButton->Bind(BIND(*this, SelectScope, LeaderboardScope::Country));

    const std::string country = menuScene->targetCountryCode;
    ShowFlag(*flagSprite, country);
    // The lambda holds its own copy of the country and asks for the language each time it runs, so
    // the name can follow a change of language.
    countryNameText->SetText(Caption([country] { return Locale::RegionName(country, Localization::Language()); }));

    // Selecting a type reloads the board, which needs the rows to exist.
    CreateRows();
    SelectType(LeaderboardType::Weekly);
}

// The order is a contract with ShowRows: 0 to 2 are the podium, 3 is the player's row, ordinary
// rows start at 4. For 50 places that makes 51 rows, since the player's row stands in for an
// ordinary one.
void UILeaderboards::CreateRows() {
    AddRow(firstPlaceItemPrefab).isGold = true;
    AddRow(secondPlaceItemPrefab).isSilver = true;
    AddRow(thirdPlaceItemPrefab).isBronze = true;
    UILeaderboardsItem& own = AddRow(playerPrefab);
    own.isPlayer = true;
    playerDynamicGO = own.object();
    for (int place = kPodiumPlaces; place < totalItems; ++place)
        AddRow(itemPrefab).isNormal = true;
    // Taken from the last row, an ordinary one, as podium rows may differ in height.
    itemHeight = uiLeaderboardsItems.back()->object().Size().y;
}

UILeaderboardsItem& UILeaderboards::AddRow(const Template& prefab) {
    return *uiLeaderboardsItems.emplace_back(Instantiate(prefab, content).Get<UILeaderboardsItem>());
}

void UILeaderboards::SelectType(LeaderboardType type) {
    currentType = type;
    // Changing the type goes back to the global scope, and this call also does the redraw and the
    // reload.
    SelectScope(LeaderboardScope::Global);
}

void UILeaderboards::SelectScope(LeaderboardScope scope) {
    currentScope = scope;
    UpdateTabs();
    Reload();
}

void UILeaderboards::UpdateTabs() {
    const bool weekly = currentType == LeaderboardType::Weekly;
    const bool global = currentScope == LeaderboardScope::Global;
    weeklyButton->image->sprite = weekly ? chooseSprite : nonChooseSprite;
    generalButton->image->sprite = weekly ? nonChooseSprite : chooseSprite;
    globalButton->image->sprite = global ? chooseBottomSprite : nonChooseBottomSprite;
    countryButton->image->sprite = global ? nonChooseBottomSprite : chooseBottomSprite;
}

const MenuScene::Board& UILeaderboards::CurrentBoard() const {
    const bool global = currentScope == LeaderboardScope::Global;
    if (currentType == LeaderboardType::Weekly)
        return global ? menuScene->leaderboardWeekly : menuScene->leaderboardWeeklyCountry;
    return global ? menuScene->leaderboard : menuScene->leaderboardCountry;
}

void UILeaderboards::Reload() {
    // A focus that is still due belongs to the board that is being replaced.
    StopRoutines();
    // Stopping the routines can cut a focus scroll short before it unlocks the list and the tabs.
    LockForScroll(false);

    menuScene->currentList = CurrentBoard();
    playerIsInList = menuScene->GetPlayerIsInList(totalItems, currentType == LeaderboardType::Weekly);
    const int rank = menuScene->GetPlayerLeaderboardOrder();
    ShowRows(rank);
    // With rows 100 high, 50 places and an offset of 252, the content is 5252 high, even if the
    // board has fewer entries.
    content->SetSize({content->Size().x, itemHeight * float(totalItems) + topOffset});
    scrollRect->SetOffset(0);

    playerStaticGO->SetActive(!playerIsInList);
    // The rank counts from 1 and the list from 0. A player on the podium gets no scroll: those
    // places are at the top, and the player's own row is hidden then.
    if (!playerIsInList)
        playerStaticGO->Get<UILeaderboardsItem>()->SetStats(UILeaderboardsItem::kOffTheBoard,
                                                            menuScene->currentList[rank - 1]);
    else if (rank > kPodiumPlaces)
        StartRoutine(FocusOnPlayer());
}

void UILeaderboards::ShowRows(int playerRank) {
    // A shorter board or a podium rank leaves rows unused, and they would keep showing the
    // previous board.
    for (const auto& row : uiLeaderboardsItems)
        row->object().SetActive(false);

    const MenuScene::Board& entries = menuScene->currentList;
    int nextOrdinary = kPodiumPlaces + 1;
    float depth = 0;
    for (int place = 0; place < std::min(totalItems, int(entries.size())); ++place) {
        // For rank 5, places 0 to 2 take rows 0 to 2, place 3 takes row 4, place 4 the player's
        // row 3, and place 5 goes on with row 5.
        const int index = place < kPodiumPlaces ? place : place + 1 == playerRank ? kPodiumPlaces : nextOrdinary++;
        UILeaderboardsItem& row = *uiLeaderboardsItems[index];
        const float height = row.object().Size().y;
        // Positions are row centres below the top: a first row 120 high sits at -60, a second one
        // 100 high at -170.
        row.object().SetActive(true).SetAnchoredPosition({0, -depth - height / 2}).SetSiblingIndex(place);
        row.SetStats(place, entries[place]);
        depth += height;
    }
}

Task<> UILeaderboards::FocusOnPlayer() {
    co_await Wait(kFocusDelay);
    const float toCentre = std::abs(playerDynamicGO->AnchoredPosition().y) - scrollRect->object().Size().y / 2;
    // With the row 3000 down, a view of 1000 and a maximum offset of 5000, `toCentre` is 2500 and
    // the target 0.1 + 0.5 = 0.6. The lower bound of 1 avoids dividing by zero when the list fits
    // its view.
    const float target = focusOffset + Clamp01(1 - toCentre / std::max(scrollRect->MaxOffset(), 1.f));

    // The added offset can take the target past 1, which needs unrestricted limits. The locked
    // tabs and dragging keep the player from interfering with the scroll.
    LockForScroll(true);
    for (float position = scrollRect->NormalizedPosition(); std::abs(position - target) > 0.001f;) {
        position = MoveTowards(position, target, scrollSpeed * Clock::Delta());
        scrollRect->SetNormalizedPosition(position);
        co_await NextFrame();
    }
    scrollRect->SetNormalizedPosition(target);
    LockForScroll(false);
    playerDynamicGO->Get<Animator>()->SetTrigger("Pressed");
}

// Every lock needs its unlock, or the list can't be dragged and the tabs stay dead.
void UILeaderboards::LockForScroll(bool locked) {
    scrollRect->draggable = !locked;
    scrollRect->limits = locked ? ScrollView::Limits::Unrestricted : ScrollView::Limits::Elastic;
    weeklyButton->interactable = generalButton->interactable = !locked;
    globalButton->interactable = countryButton->interactable = !locked;
}
