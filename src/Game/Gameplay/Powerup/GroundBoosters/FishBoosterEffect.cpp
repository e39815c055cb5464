#include "Game/Gameplay/Powerup/GroundBoosters/FishBoosterEffect.h"

#include "Engine/Tween/Motions.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/Powerup/GroundBoosters/FishBooster.h"
#include "Game/Gameplay/Powerup/Strengths.h"
#include "Game/Gameplay/TimeManager.h"
#include "Game/Utility/Haptics.h"

void FishBoosterEffect::OnEnable() { Listen(FishBooster::OnFishDestroyed, &FishBoosterEffect::SpawnOthers); }

void FishBoosterEffect::SpawnOthers(Object& gBooster) {
    const auto chosen = _gameManager->ClaimObjects(SearchListType::Pool, Strength::kFishObjects);
    if (chosen.empty())
        return;
    Instantiate(explosionParticle, gBooster.Position(), gBooster.Rotation());
    for (const auto& item : chosen) {
        Object& trail = Instantiate(trailParticle, gBooster.Position(), gBooster.Rotation());
        item->OutLineOnOff(true, {0, 1, 1, 1});
        JumpTo(trail, item->myParent->Position(), 2, 1, kTrailTime)
            .On(TimeManager::FieldTime())
            .OnComplete(*this, [this, item] {
                if (item)
                    TurnIntoFish(*item);
            });
    }
}

void FishBoosterEffect::TurnIntoFish(ObjectForMatch& item) {
    item.KillMe();
    const auto fish =
        Instantiate(fishPrefab, item.myParent->Position(), item.myParent->Rotation()).GetBelow<ObjectForMatch>();
    fish->myData.CategoryID = "FISH";
    _gameManager->AddObjectInList(*fish, SearchListType::Pool);
    Log::Info("Titredi Fish Dojump");
    Haptics::Play(Haptic::MediumImpact);
}
