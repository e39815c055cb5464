#pragma once

#include "Engine/Scene/Component.h"

/// The base of a manager that lives and dies with its scene. A second one destroys its own object.
template <class T> class Singleton : public Component {
public:
    /// Empty before the first one is created and after it is destroyed.
    static Ref<T> Instance() { return instance_; }

protected:
    void OnCreate() override {
        if (instance_)
            object().Destroy();
        else
            instance_ = static_cast<T*>(this);
    }

private:
    static inline Ref<T> instance_;
};
