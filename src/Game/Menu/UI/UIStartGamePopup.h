#pragma once

#include "Engine/Ui/Text.h"
#include "Game/Data/SendedData.h"
#include "Game/Tessaline/Core/Popup.h"

class UIStartGamePopup;

/// The look of a pre-level booster's slot.
enum class BoosterStatusType { UnSelect, Select, Lock };

/// The slot of one pre-level booster.
class BoosterStatus : public Component {
public:
    using Objects = std::vector<Ref<Object>>;

    int boosterStatusIndex = 0; ///< Its row of the booster table.
    Ref<UIStartGamePopup> uiStartGamePopup;
    // Each is shown only in its state.
    Objects statusUnSelect;
    Objects statusSelect;
    Objects statusLock;
    Objects preBoosterList; ///< The icon of kind k is element k - 1.
    Ref<Object> addStatus;
    Ref<Object> countStatus;
    Ref<Object> checkStatus;
    Ref<Text> countText;
    Ref<Text> levelText;

    /// Picks or unpicks it; with no token it leads to the shop.
    void OnClickBoosterButton();

private:
    void OnStart() override { Initialize(); }
    void Initialize();
    void CheckRequireLevel();
    void PrepareBoosterStatus();
    void CheckPreBooster(const SendedBooster& booster);
    static void StatusChange(const Objects& objects, bool active);
    void Select();
    void UnSelect();
    void OpenShop();

    BoosterStatusType boosterStatusType = BoosterStatusType::UnSelect;
    SendedBooster preBoosterType;
    bool addStatusBool = false;
};

/// The last screen before a level. Picking a booster here spends nothing.
class UIStartGamePopup : public Popup {
public:
    std::vector<int> selectedIndex; ///< `TokensType` values, in picking order.
    std::vector<Ref<BoosterStatus>> boosterStatusList;
    Ref<Text> levelText;

    void OnPlayButtonPressed();
    void OnCloseButtonPressed();

private:
    void OnStart() override;
};
