#pragma once

struct PlayScene;

/// Adds the spawner of the six kinds of field creature, and the effects that outlast a fish and a snowball.
void AddCreatures(PlayScene& scene);
