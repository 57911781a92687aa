// The stage controls of the play screen and what its tutorials draw: the skill bar, the auto-cast
// toggle, the power and speed boosts, the upgrade notice, the tutorial covers with their pointing
// hands, and the new-skill and new-pet cards.
#pragma once

#include "engine/core/GameObject.h"

namespace game {
class PlayScreen;
}

namespace content {

void BuildSkillBar(game::PlayScreen& panel);
// Into the bottom bar.
void BuildBoostsAndAutoSkill(engine::GameObject& bottom, game::PlayScreen& panel);
void BuildNotiUpgrade(game::PlayScreen& panel);
// Built last, so that they draw over the rest of the screen.
void BuildTutorialCovers(engine::GameObject& root, game::PlayScreen& panel);
void BuildUnlockCards(engine::GameObject& root, game::PlayScreen& panel);

}  // namespace content
