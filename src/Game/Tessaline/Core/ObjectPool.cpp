/*
 * Hands out copies from a stack of inactive ones and makes another when it is empty. Each copy
 * carries a `PooledObject` pointing back to its pool, through which `AutoKillPooled` returns it.
 */
#include "Game/Tessaline/Core/ObjectPool.h"

#include "Engine/Core/Clock.h"

void ObjectPool::OnStart() {
    for (int i = 0; i < initialSize; ++i)
        ReturnObject(MakeCopy());
}

Object& ObjectPool::MakeCopy() {
    Object& copy = Instantiate(prefab, object());
    copy.Add<PooledObject>().pool = this;
    return copy;
}

Object& ObjectPool::GetObject() {
    if (instances.empty())
        return MakeCopy();
    const Ref<Object> copy = instances.back();
    instances.pop_back();
    return copy->SetActive(true);
}

void ObjectPool::ReturnObject(Object& copy) { instances.emplace_back(copy.SetActive(false)); }

void ObjectPool::Reset() {
    // Inactive copies are already in the stack; listing one twice would hand it to two users.
    for (Object* child : object().Children())
        if (child->IsActiveSelf() && child->Get<PooledObject>())
            ReturnObject(*child);
}

void AutoKillPooled::OnUpdate() {
    accTime += Clock::Delta();
    if (accTime >= time)
        object().Get<PooledObject>()->pool->ReturnObject(object());
}
