/*
 * Answers a magnet use by choosing objects of one goal kind, flying them to that kind's card and
 * calling back once the flights are over. `MagnetQuestObject` keeps the callback in
 * `currentUsageStatus`, since the answer comes long after the event has returned. With nothing to
 * pull, it gives the token back and answers false at once.
 */
#include "Game/Gameplay/Powerup/InGameBoosters/Magnet.h"

#include "Engine/Scene/World.h"
#include "Engine/Tween/Motions.h"
#include "Game/Gameplay/Powerup/Strengths.h"
#include "Game/Gameplay/QuestContainerUI.h"
#include "Game/Gameplay/SlotManager.h"
#include "Game/Profile/Player.h"
#include "Game/Utility/Haptics.h"

namespace {

constexpr float kStagger = 0.2f;

} // namespace

void MagnetPowerup::EndUse(bool acted) {
    InGameBoosters::EndUse(acted);
    // The click has already shown the count without the spent token. A failed use gets that token
    // back, so the count is shown once more.
    if (!acted)
        MyStatusUI->SetPowerUpCount(*this);
}

void MagnetEffect::OnCreate() { _gameManager = FindFirst<GameManager>(); }

void MagnetEffect::OnEnable() { Listen(Powerup::OnUsePowerup, &MagnetEffect::MagnetQuestObject); }

void MagnetEffect::MagnetQuestObject(Powerup& powerupType, Powerup::OnUsed usageStatus) {
    // Every effect hears the same event, so each has to pass over the kinds that are not its own.
    if (!powerupType.Is<MagnetPowerup>())
        return;
    currentUsageStatus = std::move(usageStatus);
    if (GameManager::Objects objects = Pick(); !objects.empty()) {
        StartTask(PullAll(std::move(objects)));
    } else {
        // The token goes back before the answer, as the answer runs `MagnetPowerup::EndUse`, which
        // reads the count.
        Player::ins().Tokens.AddMagnetToken(1);
        currentUsageStatus(false);
    }
}

bool MagnetEffect::HasGoalCard(const std::string& kind) const {
    return std::ranges::any_of(_gameManager->questContainerUis, [&](const Ref<QuestContainerUI>& card) {
        // A closing card is about to be destroyed, and one that has gone leaves an empty Ref in
        // the list.
        return card && !card->IsClosing() && card->GetQuestItemLevelData().id == kind;
    });
}

// The first free goal object with an open card decides the kind, and the other kinds are then left
// alone. The result is empty when no object qualifies.
GameManager::Objects MagnetEffect::Pick() const {
    const GameManager::Objects& goals = _gameManager->questSpawnedObjects;
    for (const auto& item : goals)
        if (item && item->IsFree() && HasGoalCard(item->myData.CategoryID)) {
            const std::string& kind = item->myData.CategoryID;
            GameManager::Objects picked = GameManager::GetGroundItem(kind, Strength::kMagnetObjects, goals);
            // Fewer than a run on the field leave those that count as in the bar without partners, so they come
            // along: those that rest there, those on their way and those that a creature holds.
            for (const GameManager::Objects* list : {&std::as_const(SlotManager::Instance()->placedObjects), &goals})
                for (const auto& other : *list)
                    if (picked.size() < Strength::kMagnetObjects && other && other->myData.CategoryID == kind &&
                        other->CountsAsInBar() && std::ranges::find(picked, other) == picked.end())
                        picked.push_back(other);
            return picked;
        }
    return {};
}

Task<> MagnetEffect::PullAll(GameManager::Objects objects) {
    // One lookup is enough, as the objects are all of one kind.
    const Ref<Object> card = _gameManager->GetQuestItem(*objects.front());
    std::vector<Task<>> flights;
    // The size is read before the push, so the delays run 0, 0.2, 0.4 seconds and so on.
    for (const auto& item : objects)
        flights.push_back(Pull(item, card, float(flights.size()) * kStagger));
    co_await WhenAll(std::move(flights));
    // Until this answer `inUse_` stays set, so no other booster can be clicked during the flights.
    CallAfter(0.3f, [this] { EndOfMagnetInvoke(); });
}

Task<> MagnetEffect::Pull(Ref<ObjectForMatch> item, Ref<Object> card, float delay) {
    // One from the bar, or on its way there, was counted as it went in.
    const bool collected = item->IsInBar();
    if (collected)
        SlotManager::Instance()->TakeOut(*item);
    const Ref<Object> body = item->myParent;
    KillTweens(*body);
    item->RigidBodyKinematic(true);
    item->SetLayer(false);
    item->OnSelect();
    item->LeavePlay();
    // `delay` is the length of the turn, which is what spaces the arrivals: after the 0.3 second
    // rise the first object turns in no time and jumps at 0.3, while the third turns for 0.4
    // seconds and jumps at 0.7.
    co_await Sequence(*body)
        .Append(MoveTo(body, Axis::Y, body->Position().y + 4, 0.3f).With(Ease::Linear))
        .Append(RotateTo(body, card->Rotation(), delay).With(Ease::Linear))
        .Append(JumpTo(body, card->Position(), 1, 1, 1).With(Ease::Linear))
        .Join(ScaleTo(body, ObjectForMatch::kHoverScale - 0.5f, 0.8f).With(Ease::Linear));
    // The object may have been destroyed during the flight.
    if (!item)
        co_return;
    Haptics::Play(Haptic::LightImpact);
    if (!collected)
        item->CollectMe();
    item->KillMe();
}
