// A configuration value that is missing or unusable; the message names the file and the field.
#pragma once

#include "game/core/json/JsonReadError.h"

namespace game {

using ConfigError = JsonReadError;

}  // namespace game
