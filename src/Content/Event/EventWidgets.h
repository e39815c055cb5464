// The pieces that the menu widget and the popup share.
#pragma once

#include "Content/Kit/Widgets.h"
#include "Game/Event/EventTables.h"

Sprite PictureOf(EventReward::RewardType type);
/// One hidden picture for each reward type, in their order.
std::vector<Ref<Object>> AddRewardPictures(Object& parent, const Box& box);

struct StageProgress {
    Image& target;
    Slider& slider;
    Text& count;
    std::vector<Ref<Object>> rewards;
};

/// Fills a card with the target object, the bar with its count, and the reward.
StageProgress AddStageProgress(Object& card);
