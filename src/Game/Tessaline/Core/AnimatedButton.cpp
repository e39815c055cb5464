/*
 * A press starts two routines: one raises the click after 0.1 s, the other holds `blockInput` for
 * 0.5 s, so a click is settled before the next press counts.
 */
#include "Game/Tessaline/Core/AnimatedButton.h"

#include "Engine/Animation/Animator.h"
#include "Game/Tessaline/Core/BaseScene.h"
#include "Game/Utility/Haptics.h"

void AnimatedButton::OnClick() {
    if (!IsReady())
        return;
    StartRoutine(Press());
    StartRoutine(Block());
}

Task<> AnimatedButton::Press() {
    // Taken before the wait, so that a popup requested during it changes the count.
    const int popups = BaseScene::PopupsAskedFor();
    Haptics::Play(Haptic::Selection);
    if (const auto animator = object().Get<Animator>())
        animator->SetTrigger("Pressed");
    co_await Wait(0.1f);
    if (BaseScene::PopupsAskedFor() != popups)
        co_return;
    onClick.Raise();
}

Task<> AnimatedButton::Block() {
    blockInput = true;
    co_await Wait(0.5f);
    blockInput = false;
}
