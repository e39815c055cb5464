// Components that only mark objects for the developers.
#pragma once

#include "Engine/Scene/Component.h"

/// Lists what is to be hidden by hand for a recording.
struct CloseGUIForVideo : Component {
    std::vector<Ref<Object>> guiToClose;
};

struct PrefabMaker : Component {};
