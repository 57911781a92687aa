// Builds the achievement list popup and the template of one of its rows: the description, the
// progress bar and count, the gems per step and the claim buttons.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupAchievement(engine::GameObject& root);
void BuildAchievementRow(engine::GameObject& row);

}  // namespace content
