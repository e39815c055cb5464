#pragma once

#include "Engine/Scene/Component.h"

namespace Tessaline::Core {

/// Keeps inactive copies of `prefab` as its children, and grows without limit.
class ObjectPool : public Component {
public:
    Template prefab;
    int initialSize = 0;

    Object& GetObject();
    void ReturnObject(Object& copy);
    /// Takes back every copy that is out.
    void Reset();

private:
    void OnStart() override;
    Object& MakeCopy();

    std::vector<Ref<Object>> instances;
};

struct PooledObject : Component {
    Ref<ObjectPool> pool;
};

/// Returns its object to its pool `time` seconds after it was enabled.
class AutoKillPooled : public Component {
public:
    float time = 2;

private:
    void OnEnable() override { accTime = 0; }
    void OnUpdate() override;

    float accTime = 0;
};

} // namespace Tessaline::Core

using Tessaline::Core::AutoKillPooled;
using Tessaline::Core::ObjectPool;
using Tessaline::Core::PooledObject;
