/*
 * Keeps an anchor in the field over a piece of interface and plays the bar's effects on that
 * piece. OnStart builds the flash and dip tweens once from the manager's timings, and later calls
 * only restart or rewind them. The spring and the two merge dips all drive the same z, so the
 * merge dip takes precedence. Colliders that enter the trigger are listed as visitors, and the
 * shadow shows while there are any.
 */
#include "Game/Gameplay/Slot.h"

#include "Engine/Tween/Motions.h"
#include "Game/Gameplay/GetUIPosition.h"
#include "Game/Gameplay/ObjectForMatch.h"
#include "Game/Gameplay/SlotManager.h"
#include "Game/Profile/Player.h"
#include "Game/Tessaline/Core/SoundManager.h"

namespace {

constexpr float kHeightAboveCanvas = 0.65f;
constexpr float kMiddleExtraDip = 40;
constexpr float kNoteVolume = 0.75f;

// Two yoyo loops run out and then back, so the value ends where it began.
Tween OutAndBack(const Tween& tween) { return tween.With(Ease::Linear).Loops(2, Loop::Yoyo).Reusable(); }

} // namespace

void Slot::OnStart() {
    m_effectColor = SlotImage().color;
    _slotShadow = m_slotVisual->Children().front();
    _slotShadow->SetActive(true).SetLocalScale(0);
    Place();

    const TimeDataSO& timing = m_slotManager->timeData;
    slotSpringTween = Dip(timing.slotMovementOffset, timing.slotEffectTime);
    explosionTween = Dip(timing.explosionSlotOffset, timing.explosionNegativeMoveTime);
    explosionTweenMiddle = Dip(timing.explosionSlotOffset + kMiddleExtraDip, timing.explosionNegativeMoveTime);
    // The slot owns the flash, so that stopping the warning blink on the image does not end it for good.
    flashTween = OutAndBack(FloatTween(*this, 0, 1, timing.slotColorChangeTime,
                                       [this](float t) { SlotImage().color = Lerp(m_effectColor, kWhite, t); }));
}

Tween Slot::Dip(float depth, float seconds) {
    // The anchored position is read anew at each step, so a dip changes only z and follows a
    // layout that moves meanwhile.
    return OutAndBack(FloatTween(*this, 0, depth, seconds, [this](float z) {
        m_slotVisual->SetLocalPosition({m_slotVisual->AnchoredPosition(), z});
    }));
}

void Slot::Place() {
    object().SetPosition(GetUIPosition::GetPosition(*m_slotVisual, *Canvas::Of(*m_slotVisual), 0) +
                         kUp * kHeightAboveCanvas);
}

void Slot::SlotEffect() {
    if (Player::ins().Settings.PianoValue == 1 && m_slotAudio)
        SoundManager::instance->PlaySound(m_slotAudio->name, false, kNoteVolume);
    flashTween.Restart();
    if (!IsDipping())
        slotSpringTween.Restart();
}

void Slot::ExplosionEffect(int i) {
    SlotImage().color = m_effectColor;
    // The spring must give up z before a merge dip starts, or both would write it.
    if (slotSpringTween.IsPlaying())
        slotSpringTween.Rewind();
    if (!IsDipping())
        (i == 1 ? explosionTweenMiddle : explosionTween).Restart();
}

void Slot::ToggleShadow(bool shown) {
    shadowTween.Kill();
    shadowTween = ScaleTo(_slotShadow, shown ? 1.f : 0.f, 0.1f).With(Ease::Linear);
}

void Slot::OnTriggerEnter(Collider& other) {
    if (!other.object().GetBelow<ObjectForMatch>())
        return;
    visitors_.emplace_back(other);
    ToggleShadow(true);
}

// A leaver is blanked, not erased, so that OnLateUpdate treats it like a visitor that was
// destroyed. If another enters in the same frame, the list is not empty and the shadow stays.
void Slot::OnTriggerExit(Collider& other) { std::ranges::replace(visitors_, Ref(other), Ref<Collider>()); }

// The shadow goes with the last visitor, also one that merged away without leaving.
void Slot::OnLateUpdate() {
    if (std::erase(visitors_, nullptr) > 0 && visitors_.empty())
        ToggleShadow(false);
}
