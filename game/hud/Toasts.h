// What the two toasts share: one scheduled close per panel, replaced by the next showing, so a
// toast shown again stays its full time and closes once.
#pragma once

#include "engine/tween/Tween.h"
#include "game/core/ui/UIPanel.h"

namespace game {

class Toasts {
public:
    // Runs the panel's base appearance and schedules its close after `seconds` of game time,
    // dropping a close still pending from an earlier showing.
    static void Appear(UIPanel& panel, engine::Tween& scheduledClose, float seconds);
};

}  // namespace game
