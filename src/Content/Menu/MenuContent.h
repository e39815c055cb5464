#pragma once

class MenuManager;

/// Adds a root with the manager, which outlives the scene. Only the first one made in a run stays.
MenuManager& NewMenuManager(bool isTutorial);

void RegisterMenu();
