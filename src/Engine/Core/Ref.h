#pragma once

#include "Engine/Core/Lifetime.h"

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

/// Thrown on using an empty `Ref`. The frame loop logs it and abandons only the hook or task that threw.
struct EmptyReference : std::logic_error {
    explicit EmptyReference(const std::type_info& type);
};

/// A weak reference that reads as empty once its object is destroyed. `T` may be incomplete.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U> Ref(U& target) : pointer_(&target), lifetime_(target) {}
    template <std::derived_from<T> U>
    Ref(U* target) : pointer_(target), lifetime_(target ? Lifetime(*target) : Lifetime()) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : pointer_(other.Get()), lifetime_(other.Life()) {}

    /// Null when empty. Do not keep the pointer beyond the current call.
    T* Get() const { return lifetime_.Alive() ? pointer_ : nullptr; }
    Lifetime Life() const { return lifetime_; }
    explicit operator bool() const { return lifetime_.Alive(); }

    T* operator->() const {
        if (!lifetime_.Alive())
            throw EmptyReference(typeid(T*));
        return pointer_;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* pointer_ = nullptr;
    Lifetime lifetime_;
};

template <std::derived_from<Tracked> T> Ref(T&) -> Ref<T>;
template <std::derived_from<Tracked> T> Ref(T*) -> Ref<T>;
