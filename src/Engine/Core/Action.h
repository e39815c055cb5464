#pragma once

#include "Engine/Core/Lifetime.h"

#include <functional>
#include <string>

/// A named call on something that may vanish; once it has, the call does nothing.
struct Action {
    std::string name;
    Lifetime owner;
    std::function<void()> call;

    void operator()() const {
        if (call && owner.Alive())
            call();
    }

    /// The same call named "name:detail", to tell twins apart.
    Action As(const std::string& detail) const { return {name + ":" + detail, owner, call}; }
};

/// `BIND(popup, Close)` or `BIND(shop, Buy, id)`: an `Action` named after the method, with copied arguments.
#define BIND(target, method, ...) (Action{#method, (target), [=, bound = &(target)] { bound->method(__VA_ARGS__); }})
