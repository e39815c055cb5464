#include "Game/Gameplay/Powerup/GroundBoosters/Egglet.h"

#include "Engine/Scene/World.h"
#include "Engine/Tween/Motions.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/GameSceneHandler.h"
#include "Game/Gameplay/Powerup/Strengths.h"
#include "Game/Gameplay/TimeManager.h"
#include "Game/Utility/Haptics.h"

namespace {

constexpr float kGulpTime = 0.2f;

} // namespace

void Egglet::OnCreate() {
    _animator = object().GetAbove<Animator>();
    _animator->clock = TimeManager::FieldTime();
    StartTask(DoMoveDestinations());
}

Task<> Egglet::DoMoveDestinations() {
    co_await Wait(0.5f, TimeManager::FieldTime());
    destinations = GameManager::Instance()->ClaimObjects(SearchListType::Quest, Strength::kEggletMeal);
    for (; index < destinations.size(); ++index) {
        _animator->SetFlag("Move", false);
        co_await MoveTowardsTarget(object());
        // The last of a full meal is eaten while it dies.
        if (index == Strength::kEggletMeal - 1)
            break;
        co_await Wait(kStay, TimeManager::FieldTime());
    }
    co_await Die();
}

void Egglet::EatEvent() {
    _animator->SetFlag("Move", false);
    const auto meal = Destination();
    if (!meal || meal->IsLeavingPlay())
        return;
    meal->OutLineOnOff(false, meal->colorYellow);
    MoveTo(meal->myParent, object().Position(), kGulpTime).On(TimeManager::FieldTime());
    ScaleTo(meal->object(), 0.f, kGulpTime).On(TimeManager::FieldTime());
    Log::Info("Titredi EatEgglet");
    Haptics::Play(Haptic::Failure);
}

Task<> Egglet::Die() {
    _animator->SetFlag("Move", false);
    _animator->SetTrigger("Idle");
    co_await Wait(1, TimeManager::FieldTime());
    FindFirst<GameSceneHandler>()->OpenFailPopUp();
    // Behind the popup that it has opened, which would otherwise hold it.
    MoveTo(object(), Axis::Y, -6, 0.5f).OnComplete(*this, [this] { object().Destroy(); });
}
