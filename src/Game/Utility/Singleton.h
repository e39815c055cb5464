#pragma once

#include "Engine/Scene/Component.h"

namespace Orvenne {

/// The base of a manager that may outlive its scene. A second one destroys its own object.
template <class T> class Singleton : public Component {
public:
    /// Empty before the first one is created and after it is destroyed.
    static Ref<T> Instance() { return master; }

    bool dontDestroyOnLoad = false;

protected:
    /// The start-up work, run only by the one that registers.
    virtual void AwakeSingleton() {}

private:
    void OnCreate() final {
        if (master)
            return object().Destroy();
        master = static_cast<T*>(this);
        if (dontDestroyOnLoad)
            object().KeepAcrossScenes();
        AwakeSingleton();
    }

    static inline Ref<T> master;
};

} // namespace Orvenne
