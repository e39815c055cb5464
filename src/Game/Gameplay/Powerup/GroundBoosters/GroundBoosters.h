#pragma once

#include "Engine/Animation/Animator.h"
#include "Game/Data/Scriptables/BoosterItemScriptable.h"

/// A field creature: it idles among the objects until it is tapped, acts once and removes itself.
class GroundBoosters : public Component {
public:
    static inline Event<GroundBoosters&> OnGroundBoosterClicked;

    BoosterDefinition groundBoosterData;
    /// The solid that keeps objects out from under it. It goes at the tap, so that nothing stands in its way.
    Ref<Object> clearing;
    bool blockInput = false;
    bool isUsed = false;

    /// The tap.
    virtual void UseGroundBooster() = 0;
    void BlockInput(int count);

protected:
    /// How an animator flag is switched on and off while the creature waits.
    struct IdleCycle {
        const char* flag;
        bool startsOn;
        float startDelay; ///< Until the first switch.
        float onSeconds;
        float offSeconds;
    };

    explicit GroundBoosters(IdleCycle idle) : idle_(idle) {}

    void OnCreate() override;
    /// False when the tap is to be ignored; otherwise the creature is used from now on and stops idling.
    bool AcceptTap();

    /// `margin` beyond the left or the right edge of the screen, by chance, and level with the camera.
    static Vec3 BesideTheScreen(float margin);
    /// The time that every step of a creature counts, so that it stands still while the level is paused.
    static const LocalClock& Time();
    /// Removes the whole creature `seconds` of its time from now.
    void DestroyRootAfter(float seconds) { StartTask(DestroyRootLater(seconds)); }

    Ref<Animator> _animator;

private:
    void OnEnable() override;
    Task<> BeginIdling();
    Task<> DoIdleEffect(bool status);
    Task<> DestroyRootLater(float seconds);

    IdleCycle idle_;
    CancellationSource _cancellationTokenSource;
};
