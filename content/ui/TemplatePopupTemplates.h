// Builds the small popups that only show their card (tea break, tutorial, welcome, well done, the
// main menu screen), the welcome-back popup with its two claims and the start screen.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupTeaBreak(engine::GameObject& root);
void BuildPopupTutorial(engine::GameObject& root);
void BuildPopupWelcomePlayGame(engine::GameObject& root);
void BuildPopupWellDone(engine::GameObject& root);
void BuildScreenMainMenu(engine::GameObject& root);
void BuildPopupWelcomeBack(engine::GameObject& root);
void BuildMainScreen(engine::GameObject& root);

}  // namespace content
