#pragma once

#include "Game/Data/Scriptables/BoosterItemScriptable.h"
#include "Game/Tessaline/Core/BaseScene.h"

class Powerup;

/// The play scene's root controller: it turns the level's events into popups. A won level opens only the win popup.
class GameSceneHandler : public BaseScene {
public:
    /// The price that sent the player to the coin shop.
    int neededCoin = 0;
    /// Active while quitting the game would cost a life.
    Ref<Object> lifeAtStake;

    void OpenLeavePopup();
    void OpenFailPopUp();
    void OpenCoinPopup();
    void CheckCoinForOutOfSpace();

    /// Takes `price` coins; if the player has fewer, opens the coin shop instead and returns false.
    bool PayOrOpenShop(int price);
    /// Takes the life that a lost level costs: once, and not after a win.
    void ForfeitLife();
    void ReturnToMenu();
    /// The fade to the menu has begun, or the level has been paid for with a life.
    bool IsLeaving() const { return leaving_; }

private:
    void OnEnable() override;
    void OpenFailPopup();
    void OpenWinPopup();
    void OpenTutorialPopup(Ref<Powerup> tutorialPowerup);
    void OpenTimeOutPopup();
    void OpenBuyBoosterPopup(BoosterDefinition bData);
    /// Calls `open` after `time`, and a frame at least, unless the level is won, failed or being left by then.
    Task<> Waiter(float time, std::function<void()> open);
    /// As `Waiter`, for a popup that sells a way on from a lost level: it also waits until no such popup is open,
    /// so that one is shown and paid for at a time.
    Task<> LossWaiter(float time, std::function<void()> open);
    /// A popup that offers a way on from a lost level, or the fail popup, is open.
    bool ShowsLoss() const;
    bool IsOver() const;
    void OpenDarkened(const std::string& path) { OpenPopup(path, nullptr, true, false); }

    TaskHandle timeOutWait_;
    bool failed_ = false; ///< The fail popup is open: nothing that could still be bought would save the level.
    bool leaving_ = false;
};
