/*
 * Closing runs in a fixed order: lifetime, listeners, hook, scene, then destruction, at once
 * without an animator or 0.5 s after the animation starts.
 */
#include "Game/Tessaline/Core/Popup.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Render/Graphic.h"
#include "Game/Tessaline/Core/BaseScene.h"

void Popup::OnCreate() { animator = object().Get<Animator>(); }

void Popup::OnStart() { onOpen.Raise(); }

void Popup::Close() {
    // Set before listeners run, so one that calls `Close` again returns here.
    if (std::exchange(closing_, true))
        return;
    open_.End();
    onClose.Raise();
    OnClose();
    if (parentScene)
        parentScene->ClosePopup(*this);
    if (!animator)
        return object().Destroy();

    const auto group = object().Get<Group>();
    (group ? *group : object().Add<Group>()).takesInput = false;
    animator->Play("Close");
    StartTask(DestroyPopup());
}

Task<> Popup::DestroyPopup() {
    co_await Wait(0.5f);
    object().Destroy();
}
