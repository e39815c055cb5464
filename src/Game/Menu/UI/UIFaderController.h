/*
 * Gives the menu one place from which its buttons and panels are faded by name. Each call picks a
 * fader and passes the direction on to a shared helper; panels with content of their own are
 * filled first. The same object also moves the top bar between two sorting orders.
 */
#pragma once

#include "Game/Gameplay/Utils/Singleton.h"
#include "Game/Menu/UI/UIFader.h"

/// The switchboard of the menu's faders, for its sequences and its widgets.
class UIFaderController : public Singleton<UIFaderController> {
public:
    // The fade calls dereference these without a test, so a fader has to be assigned before its
    // call is used.
    Ref<UIFader> playButton;
    Ref<UIFader> shopButton;
    Ref<UIFader> leaderboardButton;
    // Its object must also carry a UILevelLocation, which is fetched from it at each fade-in.
    Ref<UIFader> levelLocationPanel;
    // Its object must also carry a UIWelcomeToPanel, for the same reason.
    Ref<UIFader> welcomeToPanel;
    Ref<UIFader> lockEventPanel;
    Ref<UIFader> settingButton;
    Ref<UIFader> coinPanel;
    Ref<UIFader> livesPanel;
    Ref<UIFader> dutyFree;
    Ref<UIFader> chestRed;
    Ref<UIFader> chestPurple;
    Ref<UIFader> gorilla; ///< The New York offer's button.
    Ref<UIFader> thor;
    Ref<UIFader> roadSign;

    Ref<SortOrder> topBarCanvas;
    // With the values given here the bar rests at -1 and is lifted to 0.
    int topBarDefaultSortingOrder = -1;
    int topBarCurrentSortingOrder = 0;

    void Fade_PlayButton(bool fadeIn) { Fade(*playButton, fadeIn); }
    void Fade_ShopButton(bool fadeIn) { Fade(*shopButton, fadeIn); }
    void Fade_LeaderboardButton(bool fadeIn) { Fade(*leaderboardButton, fadeIn); }
    void Fade_LevelLocalizationPanel(bool fadeIn);
    void Fade_EndLevelLocalizationPanel(bool fadeIn);
    void Fade_WelcomeToPanel(bool fadeIn);
    /// Once the event is finished, it only fades out.
    void Fade_LockEventPanel(bool fadeIn);
    void Fade_SettingsButton(bool fadeIn) { Fade(*settingButton, fadeIn); }
    void Fade_CoinPanel(bool fadeIn) { Fade(*coinPanel, fadeIn); }
    void Fade_LivesPanel(bool fadeIn) { Fade(*livesPanel, fadeIn); }
    void Fade_DutyFree(bool fadeIn) { Fade(*dutyFree, fadeIn); }
    void Fade_ChestRed(bool fadeIn) { Fade(*chestRed, fadeIn); }
    void Fade_ChestPurple(bool fadeIn) { Fade(*chestPurple, fadeIn); }
    void Fade_Gorilla(bool fadeIn) { Fade(*gorilla, fadeIn); }
    void Fade_Thor(bool fadeIn) { Fade(*thor, fadeIn); }
    void Fade_RoadSign(bool fadeIn) { Fade(*roadSign, fadeIn); }

    /// Lifts the top bar above the popups, for the shops.
    void SetTopBarSortingOrder() { topBarCanvas->order = topBarCurrentSortingOrder; }
    // Undoes the lift; whoever raised the bar has to call this afterwards, since nothing here does
    // it by itself.
    void SetTopBarDefaultSortingOrder() { topBarCanvas->order = topBarDefaultSortingOrder; }

private:
    static void Fade(UIFader& fader, bool fadeIn) { fadeIn ? fader.FadeIn() : fader.FadeOut(); }
};
