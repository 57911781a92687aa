#include "game/hub/Chest.h"

#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/hub/FeatureClock.h"

namespace game {

int Chest::GetRemainCoinChestTime() {
    auto* gm = GameManager::Existing();
    auto* cfg = ConfigManager::Instance();
    if (!gm || !cfg) return 0;
    return RemainingSeconds(cfg->gameCfg.extraFeatureConfig.freeCoinChess, gm->data.user.lastRewardCoinChess);
}

int Chest::GetRemainDiamondChestTime() {
    auto* gm = GameManager::Existing();
    auto* cfg = ConfigManager::Instance();
    if (!gm || !cfg) return 0;
    return RemainingSeconds(cfg->gameCfg.extraFeatureConfig.freeDiamondChess,
                            gm->data.user.lastRewardDiamondChess);
}

}  // namespace game
