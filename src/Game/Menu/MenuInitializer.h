#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Scene/Component.h"

/// Starts a visit to the menu.
class MenuInitializer : public Component {
public:
    std::shared_ptr<Material> freezeMat; ///< The time freeze's frost, which a level may have left showing.

private:
    void OnEnable() override;
};
