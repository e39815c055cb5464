/*
 * Fills one leaderboard row from an entry: place, name, points, avatar and flag. The flag helper
 * is a free function, so the leaderboard screen uses it for its own country as well.
 */
#include "Game/Menu/UI/UILeaderboardsItem.h"

#include "Engine/Scene/World.h"
#include "Game/Data/PrefabLoader.h"

// SetImage reads the scene, so it must be found before the first SetStats.
void UILeaderboardsItem::OnCreate() { menuScene = FindFirst<MenuScene>(); }

void UILeaderboardsItem::SetStats(int order, const std::string& name, int point, int avatar, const std::string& flag,
                                  int gender) {
    // Set first, because SetImage picks the sprite by it.
    avatarID = avatar;
    // Order 0 reads "1", 49 reads "50".
    leaderboardOrderText->SetText(order == kOffTheBoard ? "50+" : std::to_string(order + 1));
    playerNameText->SetText(name);
    pointText->SetText(std::to_string(point));
    SetImage(gender);
    SetFlag(flag);
}

void UILeaderboardsItem::SetStats(int order, const MenuScene::PlayerData& entry) {
    SetStats(order, entry.name, entry.score, entry.avatarID, entry.countryCode, entry.gender);
}

void UILeaderboardsItem::SetImage(int gender) { avatarImage->sprite = menuScene->AvatarOf(gender, avatarID); }

void UILeaderboardsItem::SetFlag(const std::string& flag) { ShowFlag(*flagImage, flag); }

void ShowFlag(Image& image, const std::string& countryCode) {
    image.sprite = PrefabLoader::GetFlagSprite(countryCode);
    // Rows are refilled, so this also switches the image back on after an entry without a flag.
    image.SetEnabled(image.sprite != nullptr);
}
