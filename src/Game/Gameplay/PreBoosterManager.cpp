/*
 * Finds a picked pre-level booster and plays its banner as a task, so a caller can await the
 * banner before the booster acts.
 */
#include "Game/Gameplay/PreBoosterManager.h"

#include "Engine/Tween/Motions.h"
#include "Game/Data/LevelDataManager.h"

void PreBoosterUI::SetPreboosterUI(Caption header, Sprite sprite) {
    headerText->SetText(std::move(header));
    boosterImage->sprite = std::move(sprite);
}

Ref<PreGameBoosters> PreBoosterManager::GetBoosterWithID(int id) const {
    const auto& rows = LevelDataManager::Instance()->dataBoostList;
    // The id is a row number in `dataBoostList`, and the row's token type picks the booster. An id
    // outside the list, or a type that no booster has, gives an empty Ref.
    if (id >= 0 && id < int(rows.size()))
        for (const auto& booster : preBoosters)
            if (booster->boosterType == rows[id].tokenType)
                return booster;
    return {};
}

Task<> PreBoosterManager::DoPreboosterEffect(Ref<PreGameBoosters> booster) {
    const Ref<Object> banner = booster->preboosterPanel;
    banner->Get<PreBoosterUI>()->SetPreboosterUI(Term(booster->boosterDataSO->boosterName),
                                                 booster->boosterDataSO->boosterSprite);
    // Scaled to 0 before it is activated, so it does not flash at its old size.
    banner->SetLocalScale(0).SetActive(true);
    // Takes 1.9 seconds in all: 0.6 to grow, 0.7 to stay and 0.6 to shrink.
    co_await Sequence(*banner)
        .Append(ScaleTo(banner, 1.f, 0.6f).With(Ease::OutBounce))
        .Wait(0.7f)
        .Append(ScaleTo(banner, 0.f, 0.6f).With(Ease::Linear));
    banner->SetActive(false);
}
