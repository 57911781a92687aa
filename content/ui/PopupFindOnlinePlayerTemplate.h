// Builds the matchmaking popup: the avatar and the searched opponent face to face, the search text and the
// spinning search icon.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupFindOnlinePlayer(engine::GameObject& root);

}  // namespace content
