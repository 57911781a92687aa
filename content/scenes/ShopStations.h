// The hub's smithy and chests: the weapon and armor smiths at their shared anvil with the forge
// and sword cameras, and the coin and gem chests with their coins. The hub scene adds them.
#pragma once

#include "engine/core/Engine.h"

namespace game {
class Blacksmith;
class CameraManager;
class Chest;
}  // namespace game

namespace content {

struct ShopStations {
    game::Blacksmith* weaponSmith = nullptr;
    game::Blacksmith* armorSmith = nullptr;
    game::Chest* coinChest = nullptr;
    game::Chest* gemChest = nullptr;
    game::CameraManager* cameras = nullptr;  // the scene's, which the other close-ups join
};

// Builds them into the scene being built; the scene's camera manager gets the smithy cameras (one
// is made, following the scene's "StageCam", when the scene has none).
ShopStations AddShopStations(engine::Engine& e);

}  // namespace content
