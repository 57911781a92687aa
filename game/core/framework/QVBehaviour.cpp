#include "game/core/framework/QVBehaviour.h"

#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"

namespace game {

GameManager* QVBehaviour::Gm() {
    if (!_gameManager) _gameManager = engine::Ref<GameManager>(GameManager::Instance());
    return _gameManager.Get();
}

EventGlobalManager* QVBehaviour::Evm() {
    if (!_eventGlobalManager)
        _eventGlobalManager = engine::Ref<EventGlobalManager>(EventGlobalManager::Instance());
    return _eventGlobalManager.Get();
}

ConfigManager* QVBehaviour::Cfg() {
    if (!_cfg) _cfg = engine::Ref<ConfigManager>(ConfigManager::Instance());
    return _cfg.Get();
}

}  // namespace game
