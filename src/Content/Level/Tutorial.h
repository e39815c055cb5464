#pragma once

/// The scene "GameSceneTutorial": the first level under a guide.
void RegisterTutorial();
