#pragma once

#include "Engine/Core/Action.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/PointerRouter.h"

class Button : public Pressable {
public:
    /// That of the operation that it calls; scripts press it by this.
    std::string name;
    /// While false it still catches presses, but ignores them.
    bool interactable = true;
    bool dimsWhenOff = true;
    Event<> onClick;

    Ref<Object> face; ///< Squeezed while held. Put what the button shows on it.
    Ref<Image> image; ///< Its background, for swapping sprites.

    /// Adds a call, and takes its name if it has none yet.
    Button& Bind(const Action& action);
    /// Whether a click now would do something.
    virtual bool IsReady() const { return interactable; }

    void OnPressChanged(bool held) override;
    void OnClick() override;

private:
    void OnCollect(DrawList& list) override;
};
