/*
 * Hands out one instance of a manager type per run, looked up on demand. Instance() checks the
 * quit flag first, then the remembered reference, and only when that is empty does it search the
 * loaded objects or build a new holder. OnQuit raises the flag, and from then on callers get an
 * empty reference, so they must test the result.
 */
#pragma once

#include "Engine/Scene/World.h"

/// The base of a manager that is found, or else made and kept across scenes, when it is first asked for.
template <class T> class SingletonDD : public Component {
public:
    /// Empty once the application has begun to quit.
    static Ref<T> Instance() {
        if (PerRun<State>()._applicationIsQuitting) {
            Log::Warning("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
                         "returning null.",
                         TypeName(typeid(T)));
            return {};
        }
        // This is a reference into the per-run state, so the assignment below is remembered for
        // the next call.
        Ref<T>& instance = PerRun<State>()._instance;
        if (!instance)
            instance = FindOrCreate();
        return instance;
    }

protected:
    void OnQuit() override { PerRun<State>()._applicationIsQuitting = true; }

private:
    struct State {
        Ref<T> _instance;
        bool _applicationIsQuitting = false;
    };

    static Ref<T> FindOrCreate() {
        const auto loaded = FindAll<T>();
        if (loaded.empty())
            return Create();
        if (loaded.size() > 1)
            Log::Error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                       "Reopening the scene might fix it.");
        else
            Log::Info("[Singleton] Using instance already created: {}", loaded.front()->object().name);
        return loaded.front();
    }

    static Ref<T> Create() {
        const std::string type = TypeName(typeid(T));
        Object& holder = NewObject("(singleton) " + type);
        // Without this the holder would go with its scene, and the manager's state with it.
        holder.KeepAcrossScenes();
        Log::Info("[Singleton] An instance of {} is needed in the scene, so '{}' was created with DontDestroyOnLoad.",
                  type, holder.name);
        return holder.Add<T>();
    }
};
