/*
 * Runs a goal card: it counts down as objects of its kind are collected, counts up as they come
 * back, and closes at zero. The 3D copy of the object is held in front of the card by
 * `OnLateUpdate`, which moves it every frame once `PlaceCopy` has set `isSpawned`. `closing_`
 * marks a card that has reached zero, so that it closes once and the magnet passes over it.
 */
#include "Game/Gameplay/QuestContainerUI.h"

#include "Engine/Tween/Motions.h"
#include "Game/Gameplay/GameManager.h"
#include "Game/Gameplay/GetUIPosition.h"
#include "Game/Gameplay/Layers.h"
#include "Game/Gameplay/ObjectForMatch.h"
#include "Game/Gameplay/Powerup/GroundBoosters/SnowballBoosterEffect.h"
#include "Game/Tessaline/Core/SoundManager.h"

void QuestContainerUI::OnEnable() {
    Listen(ObjectForMatch::OnItemCollected, &QuestContainerUI::DecreaseQuestCount);
    Listen(ObjectForMatch::OnItemThrowedPool, &QuestContainerUI::IncreaseQuestCount);
    Listen(SnowballBoosterEffect::OnItemRespawned, &QuestContainerUI::IncreaseQuestCount);
    // Built once for `ChangeCount` to restart: a dip to 0.8 of the card's scale and back in 0.2
    // seconds.
    scaleTween =
        ScaleTo(object(), object().LocalScale() * 0.8f, 0.1f).With(Ease::Linear).Loops(2, Loop::Yoyo).Reusable();
}

void QuestContainerUI::UpdateUI(const ItemLevelData& objectData, int count) {
    _myQuestData = objectData;
    currentCount = count;
    objectCount->SetText(std::to_string(count));
}

void QuestContainerUI::SetItemPosition(Object& copy) {
    spawnedObject = copy;
    StartRoutine(PlaceCopy());
}

Task<> QuestContainerUI::PlaceCopy() {
    // By then the row of cards has been laid out.
    co_await EndOfFrame();
    const auto item = spawnedObject->GetBelow<ObjectForMatch>();
    // The copy is a real match object, so physics has to let go of it before it is placed.
    item->RigidBodyKinematic(true);
    spawnedObject->layer = Layer::Default;
    spawnedObject->SetPosition(CopyPosition()).SetLocalScale(item->slotScaleVector());
    for (const auto& renderer : spawnedObject->GetAllBelow<MeshRenderer>())
        renderer->castsShadow = false;
    // Set last, so `OnLateUpdate` leaves the copy alone until it has been placed.
    isSpawned = true;
}

bool QuestContainerUI::IsWon() {
    // With no game manager the level counts as not won.
    const auto game = GameManager::Instance();
    return game && game->IsWon();
}

Vec3 QuestContainerUI::CopyPosition() const {
    return GetUIPosition::GetPosition(*spawnPoint, *Canvas::Of(object()), 4);
}

void QuestContainerUI::OnLateUpdate() {
    // Late in the frame, so the copy follows wherever the card was moved to during it.
    if (isSpawned && spawnedObject)
        spawnedObject->SetPosition(CopyPosition() - kUp * 0.05f);
}

void QuestContainerUI::DecreaseQuestCount(ObjectForMatch& item) {
    if (item.myData.CategoryID != _myQuestData.id)
        return;
    starParticle->Play();
    // A punch begun in the middle of another would leave the copy smaller for good.
    if (isSpawned && !closing_ && !punch_.IsPlaying())
        punch_ = PunchScale(spawnedObject, Vec3(-0.1f), 0.25f, 0, 1);
    ChangeCount(-1);
    // The exchange runs only at zero and lets `CloseCard` start once. If an object comes back
    // during the close and is collected again, the count goes 0, 1, 0 and no second close begins.
    if (currentCount == 0 && !std::exchange(closing_, true))
        StartTask(CloseCard());
}

void QuestContainerUI::IncreaseQuestCount(Ref<ObjectForMatch> item) {
    if (!item)
        return Log::Error("ITEM NULL FOR INCREASE");
    if (item->myData.CategoryID == _myQuestData.id)
        ChangeCount(1);
}

void QuestContainerUI::ChangeCount(int by) {
    currentCount += by;
    scaleTween.Restart();
    objectCount->SetText(std::to_string(currentCount));
}

Task<> QuestContainerUI::CloseCard() {
    // The length of the first two steps of the sequence below, so the sound plays as the icon
    // reaches its full size.
    const float soundPlayDelay = rotationDuration + iconScaleUpDuration;
    CallAfter(soundPlayDelay, [] { SoundManager::instance->PlaySound("Target", false, 1); });

    const Ref<Object> copy = spawnedObject;
    // The turn and growth of the copy run together; then the icon grows while the copy shrinks to
    // nothing. The count is hidden as the icon starts to grow if the level is won by then. The win
    // may also come later in the sequence, which is why it is checked again afterwards.
    co_await Sequence(*this)
        .Append(RotateBy(copy, kForward, 360, rotationDuration).With(Ease::Linear))
        .Join(ScaleTo(copy, copy->LocalScale() * scaleMultiplier, rotationDuration).With(Ease::Linear))
        .Append(ScaleTo(velloroIcon, scaleMultiplier, iconScaleUpDuration)
                    .With(Ease::OutBack)
                    .OnStart(*this, [this] { objectCount->object().SetActive(!IsWon()); }))
        .Join(ScaleTo(copy, 0.f, objectScaleDownDuration).With(Ease::Linear))
        .Append(ScaleTo(velloroIcon, 1.f, iconScaleDownDuration).With(Ease::InBack))
        .Append(ScaleTo(object().Parent(), 1.f, parentScaleDuration));
    // This tween scales the same object as the final shrink, and the two would fight over it.
    scaleTween.Kill();
    // Once the level is won, the cards that are done keep their places, each with its emblem alone: one that went
    // would leave the others to slide about, and a count of 0 under the emblem says nothing more.
    if (IsWon()) {
        objectCount->object().SetActive(false);
        copy->Destroy();
        co_return;
    }
    co_await ScaleTo(object(), 0.f, finalScaleDownDuration).With(Ease::Linear);
    // The copy is destroyed on both ways out, here and in the won branch, since the card's own end
    // is not relied on to remove it.
    copy->Destroy();
    object().Destroy();
}
