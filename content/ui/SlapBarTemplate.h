// Builds the end cards' bonus bar: three zones (x2 at the ends, x3, x5 in the middle), the sweep's
// end markers, the zone borders and the arrow with its amount.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "game/modes/duel/SlapBar.h"

namespace content {

game::SlapBar* BuildSlapBar(engine::GameObject& parent, glm::vec2 position);

}  // namespace content
