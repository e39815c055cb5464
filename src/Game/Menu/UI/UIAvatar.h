#pragma once

#include "Engine/Ui/Image.h"

class UIEditProfile;

/// A cell of the profile screen's grid, or the settings screen's picture of the player.
class UIAvatar : public Component {
public:
    Ref<Image> avatarImage;
    Ref<Object> selectedBorder;
    bool settingsMenuAvatar = false;

    int avatarID = 0;
    int avatarRow = 0; ///< From 1.

    void SetImage(Sprite sprite, int id);
    void Select();
    void OnClick();
    void ClearSelectedBorder() { selectedBorder->SetActive(false); }
    void FindEditProfile();

private:
    void OnStart() override;

    Ref<UIEditProfile> uiEditProfile;
};
