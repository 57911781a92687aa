// Builds the popups used all over the game: settings, rename, rate-us and the two
// not-enough-currency toasts.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupSetting(engine::GameObject& root);
void BuildPopupRename(engine::GameObject& root);
void BuildPopupRate(engine::GameObject& root);
void BuildPopupNotEnoughCoint(engine::GameObject& root);
void BuildPopupNotEnoughGem(engine::GameObject& root);

}  // namespace content
