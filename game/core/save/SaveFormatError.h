// The error for a saved game text that cannot be read: not JSON, a member of the wrong type, an
// impossible date.
#pragma once

#include "game/core/json/JsonReadError.h"

namespace game {

using SaveFormatError = JsonReadError;

}  // namespace game
