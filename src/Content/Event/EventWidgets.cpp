/*
 * Loads the pictures of event rewards and lays out a progress card from them: a swaying target at
 * the left, a bar with its count in the middle and the reward at the right. The reward pictures
 * all lie hidden in the same box, so whoever holds the returned references has to show the one
 * that applies.
 */
#include "Content/Event/EventWidgets.h"

#include <array>

Sprite PictureOf(EventReward::RewardType type) {
    // Looked up by the enumerator's value, so a new or moved reward type needs the same change
    // here. `at` throws for a value past the end.
    static constexpr std::array<const char*, EventReward::kRewardTypes> kPictures{
        "Icons/Coin",       "Icons/Heart",     "Boosters/Magnet",         "Boosters/Undo",      "Boosters/FreezeTime",
        "Boosters/Shuffle", "Boosters/Burrow", "Boosters/SuperLightning", "Boosters/ExtraTime", "Boosters/Laser"};
    return Sprites::Load(kPictures.at(std::size_t(type)));
}

std::vector<Ref<Object>> AddRewardPictures(Object& parent, const Box& box) {
    std::vector<Ref<Object>> pictures;
    pictures.reserve(EventReward::kRewardTypes);
    for (int type = 0; type < EventReward::kRewardTypes; ++type)
        pictures.emplace_back(
            AddImage(parent, box, PictureOf(EventReward::RewardType(type))).object().SetActive(false));
    return pictures;
}

StageProgress AddStageProgress(Object& card) {
    const Vec2 size = card.Size();
    const float end = size.y; // The room for a picture at each end.

    Object& holder = card.Child("Target", Box::At(Anchor::Left, end * 0.52f, kLip * 0.6f, end * 0.86f, end * 0.86f));
    Image& target = AddImage(holder, Box::Fill(), Sprites::Plates({}));
    AddIdleMotion(holder, Clip(3).Sway(target.object(), Clip::Channel::Rotation, {0, 0, 6}));

    // A card of 600 by 100 gets a bar of 600 - 205 = 395, which leaves both ends free for the
    // pictures.
    Slider& slider = AddProgressBar(card, Box::At(0, kLip / 2, size.x - end * 2.05f, end * 0.46f), Tone::Green);
    Text& count = AddText(slider.object(), Box::Fill(), "", Light(end * 0.33f));
    const Box reward = Box::At(Anchor::Right, -end * 0.53f, kLip / 2, end * 0.76f, end * 0.76f);
    return {target, slider, count, AddRewardPictures(card, reward)};
}
