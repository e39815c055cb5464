// Scenes by name and object templates by resource path.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Object.h"

namespace Scenes {

/// Makes the scene's roots with `NewObject`. No hook runs until it has returned.
using Builder = std::function<void()>;

void Register(const std::string& name, Builder builder);
/// Replaces the scene at the end of the frame. An unknown name is logged and changes nothing.
void Load(const std::string& name);
const std::string& Current();
/// Raised with the name after the new scene's enable hooks, before its start hooks.
inline Event<const std::string&> OnLoaded;

/// Carries out a `Load`. The `Application` calls it.
void LoadRequested();

} // namespace Scenes

namespace Templates {

/// Instances are named after the last segment of `path`, unless `recipe` names them otherwise.
void Register(const std::string& path, Template recipe);
/// An empty function when there is none.
Template Find(const std::string& path);

} // namespace Templates
