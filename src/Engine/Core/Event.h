#pragma once

#include "Engine/Core/Lifetime.h"
#include "Engine/Core/Log.h"

#include <functional>
#include <memory>
#include <vector>

/// One listener's hold on an event.
struct Subscription {
    explicit Subscription(Lifetime life);
    Subscription(const Subscription&) = delete;
    ~Subscription();

    /// Over all events, those whose owners are alive. For leak checks.
    static std::size_t LiveCount();

    Lifetime owner;
};

/// A list of listeners, each ending with its owner. `Raise` calls those subscribed when it began, in
/// subscription order, passing over any removed meanwhile. A listener that throws is logged.
template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Subscribe(Lifetime owner, Listener listener) {
        // Copy on write: a `Raise` in progress keeps the list it started with.
        auto next = std::make_shared<List>();
        if (list_)
            for (const auto& entry : *list_)
                if (entry->owner.Alive())
                    next->push_back(entry);
        next->push_back(std::make_shared<Entry>(owner, std::move(listener)));
        list_ = std::move(next);
    }

    /// Removes every listener of `owner`.
    void Unsubscribe(Lifetime owner) {
        if (list_)
            for (const auto& entry : *list_)
                if (entry->owner == owner)
                    entry->owner = {};
    }

    void Raise(Args... args) const {
        if (const auto snapshot = list_)
            for (const auto& entry : *snapshot)
                if (entry->owner.Alive())
                    Log::Guard("an event listener", [&] { entry->listener(args...); });
    }

private:
    struct Entry : Subscription {
        Entry(Lifetime life, Listener call) : Subscription(life), listener(std::move(call)) {}

        Listener listener;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    std::shared_ptr<const List> list_;
};
