// The platform's services, by interface. The platform provides them before the first scene loads.
#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"

#include <memory>
#include <stdexcept>

namespace Services {

/// Replaces any earlier one.
template <class Interface, class Concrete = Interface, class... Args> Concrete& Provide(Args&&... args) {
    auto service = std::make_unique<Concrete>(std::forward<Args>(args)...);
    Concrete& provided = *service;
    PerRun<std::unique_ptr<Interface>>() = std::move(service);
    return provided;
}

template <class Interface> bool Has() { return PerRun<std::unique_ptr<Interface>>() != nullptr; }

/// Throws when there is none.
template <class Interface> Interface& Get() {
    if (!Has<Interface>())
        throw std::logic_error("The platform provides no " + TypeName(typeid(Interface)));
    return *PerRun<std::unique_ptr<Interface>>();
}

} // namespace Services
