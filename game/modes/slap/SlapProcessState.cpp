#include "game/modes/slap/SlapProcessState.h"

#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (auto* g = go.Get()) g->SetActive(shown);
}

}  // namespace

void SlapProcessState::SetStatus(int state) {
    SetShown(unlock, state == index);
    SetShown(lockObj, state < index);
    SetShown(complete, index < state);
    auto* gm = Gm();
    auto* cfg = Cfg();
    auto* img = enemyImg.Get();
    if (!gm || !cfg || !img) return;
    const int next = gm->data.user.currentSlapFight;
    if (next >= 0 && next < static_cast<int>(cfg->slapNPCConfig.size()))
        img->SetText(cfg->slapNPCConfig[static_cast<size_t>(next)].npcName);
}

}  // namespace game
