#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Services/Services.h"

#include <string>

/// The menu on the game's home-screen icon.
class Shortcuts {
public:
    struct Item {
        std::string id;
        std::string title;
        std::string subtitle;
        std::string iconFile;
    };

    virtual ~Shortcuts() = default;

    virtual void Add(const Item& item) = 0;

    Event<const std::string&> onClicked; ///< With the item's id.
};
