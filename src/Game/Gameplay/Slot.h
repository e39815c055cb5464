#pragma once

#include "Engine/Audio/Audio.h"
#include "Engine/Ui/Image.h"

class SlotManager;

/// One place of the bar: the 3D anchor over its piece of interface, and the effects that play there.
class Slot : public Component {
public:
    Ref<SlotManager> m_slotManager;
    AudioClip m_slotAudio;
    Ref<Object> placementPosition; ///< Where an object rests, and how it is turned.
    Ref<Object> m_slotVisual;      ///< It has an image, and the shadow as its first child.

    Vec3 explodePoint() const { return object().Position() + kUp * 2.f; }
    Image& SlotImage() const { return *m_slotVisual->Get<Image>(); }

    /// Puts the anchor over the visual.
    void Place();
    /// An object arrived.
    void SlotEffect();
    /// The merge of the object here, the `i`th of its run, begins.
    void ExplosionEffect(int i);
    void ToggleShadow(bool shown);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnLateUpdate() override;
    Tween Dip(float depth, float seconds);
    bool IsDipping() const { return explosionTween.IsPlaying() || explosionTweenMiddle.IsPlaying(); }

    Color m_effectColor;
    Ref<Object> _slotShadow;
    Tween flashTween;
    Tween shadowTween;
    Tween slotSpringTween;
    Tween explosionTween;
    Tween explosionTweenMiddle;
    std::vector<Ref<Collider>> visitors_;
};
