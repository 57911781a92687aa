#include "game/core/save/GameData.h"

namespace game {

GameData::GameData(engine::DateTime now) : user(now) {}

GameData::UserData::UserData(engine::DateTime now) {
    // One reading for all three, so the cooldowns they start share the same origin.
    lastTimeLogOut = now;
    lastShowAds = now;
    lastClickPowerUpButton = now;
}

}  // namespace game
