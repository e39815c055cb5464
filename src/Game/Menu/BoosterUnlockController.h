#pragma once

#include "Engine/Storage/Record.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Data/Scriptables/BoosterItemScriptable.h"
#include "Game/Tessaline/Core/Popup.h"

/// Announces each booster once, at the first menu visit at its level.
class BoosterUnlockController : public Component {
public:
    struct BoosterUnlockData {
        std::vector<std::string> unlockedBoosters;

        void Fields(auto&& visit) { FIELD(unlockedBoosters); }
    };

    std::vector<BoosterDefinition> boosterItemList;
    /// Catches every press while it is active, which is while a notice is on its way.
    Ref<Object> inputBlocker;
    /// A notice has opened in this menu visit.
    bool boosterUnlocking = false;

    void Initialize();
    /// Whether a notice is due.
    bool CheckBoosterUnlockManual();
    void CheckBoosterUnlock();
    /// A damaged file is set aside and counts as an empty list.
    void LoadBoosterUnlockData();
    void SaveBoosterUnlockData() const;

private:
    BoosterDefinition UnlockingNow() const;

    BoosterUnlockData boosterUnlockData;
};

/// The notice.
class UIBoosterUnlockMenu : public Popup {
public:
    Ref<Image> unlockImage;
    Ref<Text> unlockText;
    Ref<Object> shineObject;
    Vec3 rotateAngles{0, 360, 0};
    float duration = 2; ///< Seconds.

    void Initialize(Sprite sprite, Caption description);

private:
    void OnStart() override;
};
