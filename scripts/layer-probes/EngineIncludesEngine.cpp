// Compiled with the engine's include root only: an engine header is found.
#include "engine/core/Log.h"
