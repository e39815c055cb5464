#pragma once

#include "Content/Kit/Widgets.h"
#include "Game/Tessaline/Game/Scenes/MenuScene.h"

/// What the menu scene offers the features that put a widget on it.
struct MenuParts {
    Ref<MenuScene> scene;
    Ref<Object> canvas;

    // Empty holders, each at its place and with its `UIFader`, clear at first. A faded-out holder is inactive, so a
    // component that must keep running or be found belongs on an object of its own.
    Ref<Object> event;    ///< 620 by 130.
    Ref<Object> chestRed; ///< 180 by 200, as are the four below.
    Ref<Object> chestPurple;
    Ref<Object> dutyFree;
    Ref<Object> gorilla;
    Ref<Object> thor;

    Ref<AnimatedButton> playButton; ///< Labelled and bound.

    /// Called in order by "Initialize", once the road map is built.
    std::vector<Action> initializers;
    /// Called by "FadeInAll", and so also after a drive. It fades the event, the chests and the duty-free in itself.
    std::vector<Action> fadeIns;
};
