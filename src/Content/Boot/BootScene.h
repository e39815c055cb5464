#pragma once

/// The first scene: it brings up the services that outlive it, and routes to the tutorial or the menu.
void RegisterBootScene();
