#pragma once

#include "Game/Tessaline/Core/BaseScene.h"

/// For a scene that needs popups and nothing more.
class GamePlayScene : public BaseScene {};
