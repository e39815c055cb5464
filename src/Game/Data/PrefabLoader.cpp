/*
 * Builds resource paths from names and looks them up, logging a miss and still returning the empty
 * result, so callers must test what they get.
 */
#include "Game/Data/PrefabLoader.h"

#include "Engine/Scene/Scenes.h"
#include "Game/Event/EventManager.h"

Template PrefabLoader::LoadPrefabByCategoryAndName(const std::string& category, const std::string& prefabName) {
    Template recipe = Templates::Find("Items/" + category + "/" + prefabName);
    if (!recipe)
        Log::Error("Prefab {}/{} bulunamadý.", category, prefabName);
    return recipe;
}

// Splits at the first two plus signs: "Apple+Fruit+2" looks up Items/Fruit/Apple. Without a plus
// the category is empty and the whole string is the template name.
Template PrefabLoader::LoadPrefabByNameViaEvent(const std::string& prefabName) {
    const std::size_t plus = prefabName.find('+');
    const std::string rest = plus == std::string::npos ? "" : prefabName.substr(plus + 1);
    return LoadPrefabByCategoryAndName(rest.substr(0, rest.find('+')), prefabName.substr(0, plus));
}

Sprite PrefabLoader::GetFlagSprite(const std::string& spriteName) {
    if (spriteName.empty()) {
        Log::Error("Sprite adı boş veya null! ");
        return nullptr;
    }
    const std::string path = "Flags/" + spriteName;
    Sprite flag = Sprites::Find(path);
    if (!flag)
        Log::Error("'{}' yolunda sprite bulunamadı!", path);
    return flag;
}

std::vector<std::string> PrefabLoader::GetAllFlagNames() {
    std::vector<std::string> names = Sprites::List("Flags");
    for (const std::string& name : names)
        flagsNameTotal += name + ",";
    return names;
}

// The results are dropped, as the lookup itself logs each miss. An index outside the list makes
// at() throw.
void PrefabLoader::EventTargetObjectsResourceTest(int whichEventTargetList) {
    for (const Sprite& target :
         EventManager::Instance()->eventChangeLevelList.at(whichEventTargetList).targetObjectsList)
        LoadPrefabByNameViaEvent(target->name);
}
