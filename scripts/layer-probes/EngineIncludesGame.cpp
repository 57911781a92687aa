// Compiled with the engine's include root only: a game header must not be found.
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
