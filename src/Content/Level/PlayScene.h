#pragma once

#include "Engine/Scene/Object.h"

class GameManager;
class ParticleManager;
class SlotManager;
class TaskFlowManager;
class TimeManager;

/// The parts of a play scene under construction, for the features that add to it.
struct PlayScene {
    Ref<Object> canvas; ///< Popups become its last children.
    Ref<Object> hud;    ///< Fills the canvas, under the objects in the bar.
    Ref<Object> clock;
    Ref<Object> goalRow;
    Ref<GameManager> gameManager;
    Ref<SlotManager> slotManager;
    Ref<TimeManager> timeManager;
    Ref<TaskFlowManager> startTasks; ///< Holds the task that starts the clock.
    Ref<ParticleManager> particles;
};

/// Builds a whole level scene.
PlayScene BuildPlayScene();

/// The scene "GameScene", its popups and the item templates.
void RegisterLevel();
