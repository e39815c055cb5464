/*
 * Holds scene builders and object recipes by name, in a registry kept per run. A load only notes
 * the wanted name; LoadRequested later frees the old roots, builds the new scene, lays it out,
 * tells the listeners and runs the start hooks, in that order.
 */
#include "Engine/Scene/Scenes.h"

#include "Engine/Scene/World.h"

#include <map>

namespace {

struct Registry {
    std::map<std::string, Scenes::Builder> scenes;
    std::map<std::string, Template> templates;
    std::string current;
    std::string requested;
};

} // namespace

void Scenes::Register(const std::string& name, Builder builder) {
    PerRun<Registry>().scenes[name] = std::move(builder);
}

void Scenes::Load(const std::string& name) {
    auto& registry = PerRun<Registry>();
    if (registry.scenes.contains(name))
        registry.requested = name;
    else
        Log::Error("There is no scene named '{}'", name);
}

const std::string& Scenes::Current() { return PerRun<Registry>().current; }

void Scenes::LoadRequested() {
    auto& registry = PerRun<Registry>();
    if (registry.requested.empty())
        return;
    // The request is cleared before hooks run, so a Load made by one of them is kept for the next
    // call.
    const std::string name = std::exchange(registry.requested, {});
    World& world = World::Get();
    world.DestroyRoots(false);
    world.FreeDestroyed();

    registry.current = name;
    world.BuildRoots(registry.scenes.at(name));
    world.RunLayout();
    OnLoaded.Raise(name);
    world.RunPendingStarts();
}

void Templates::Register(const std::string& path, Template recipe) {
    // The path "ui/Button" gives the name "Button". Without a slash, rfind returns npos, which
    // plus one wraps to 0, so the whole path is the name.
    PerRun<Registry>().templates[path] = [name = path.substr(path.rfind('/') + 1),
                                          build = std::move(recipe)](Object& root) {
        root.name = name;
        build(root);
    };
}

Template Templates::Find(const std::string& path) {
    const auto& templates = PerRun<Registry>().templates;
    const auto found = templates.find(path);
    return found == templates.end() ? Template() : found->second;
}
