#pragma once

#include "Engine/Render/Sprite.h"
#include "Game/Gameplay/Utils/Singleton.h"

/// Finds item templates and flags by name. What is missing is logged and returned empty.
class PrefabLoader : public Singleton<PrefabLoader> {
public:
    std::string flagsNameTotal;

    static Template LoadPrefabByCategoryAndName(const std::string& category, const std::string& prefabName);
    /// From "<template name>+<category>".
    static Template LoadPrefabByNameViaEvent(const std::string& prefabName);
    static Sprite GetFlagSprite(const std::string& spriteName);
    std::vector<std::string> GetAllFlagNames();
    /// For developers: logs every target of that event table that has no template.
    static void EventTargetObjectsResourceTest(int whichEventTargetList);
};
