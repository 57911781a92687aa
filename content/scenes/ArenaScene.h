// The duel arena (FightTourament): a ring of sand with the avatar's spot and the opponent's facing
// it, a camera from the side, the referee (FightManager), the tournament opponents' models and
// the challengers' models by armor tier.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace content {

class ArenaScene {
public:
    static constexpr int kChallengerTiers = 10;
    static constexpr const char* kFightController = "Fighter";

    static void Build(engine::Engine& engine);
    // A tournament opponent's model (index into the ladder) and a challenger's (armor tier, 0-based).
    static engine::Template Opponent(const std::string& name, int index);
    static engine::Template Challenger(int tier);
    // Gives the configured tournament models their builders, and checks the fight controller has
    // the events the fighters answer.
    static bool AttachOpponentBuilders(engine::Engine& engine, std::vector<std::string>& errors);
};

}  // namespace content
