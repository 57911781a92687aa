/*
 * Sets up a duel and settles it once. Start creates the opponent, then equips the avatar, then
 * points the two fighters at each other. From there the fight runs on animation events: a finished
 * attack clip deals damage, a finished death clip calls FightFinish, and that makes the survivor
 * celebrate, whose finished victory clip opens an end card. FightFinish also updates the streak,
 * win and rank counters in the shared game data and saves them.
 */
#include "game/modes/duel/FightManager.h"

#include <algorithm>
#include <climits>

#include "game/combat/CharacterManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/analytics/AnalyticEvent.h"
#include "game/core/analytics/AnalyticManager.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/save/Database.h"
#include "game/modes/duel/DuelRules.h"
#include "game/modes/duel/NPCFight.h"
#include "game/modes/duel/PlayerFight.h"

namespace game {

// The opponent must exist before AddPlayerFight, which copies its hit effect, and both fighters
// must exist before the targets are linked, since each link is taken from the current reference.
void FightManager::Start() {
    _firstAttack = StartCoroutine(FirstAttack());
    auto* gm = GameManager::Existing();
    if (gm && gm->tourament)
        LoadTournamentOpponent();
    else
        LoadChallenger();
    if (auto* cm = CharacterManager::Existing()) {
        cm->SpawnPlayer(gm ? gm->data.armor.currentSelectedIndex : 0);
        cm->AddPlayerInFight();
    }
    AddPlayerFight();
    if (auto* p = playerFight.Get()) p->target = engine::Ref<HumanFight>(npcFight.Get());
    if (auto* n = npcFight.Get()) n->target = engine::Ref<HumanFight>(playerFight.Get());
}

engine::Routine FightManager::FirstAttack() {
    co_await engine::WaitForSeconds{kFirstAttackSeconds};
    // The handle is cleared once the wait is over, so FightFinish does not try to stop a routine
    // that has already done its work.
    _firstAttack = {};
    if (auto* n = npcFight.Get()) n->Attack();
}

// Parents the model under npc with an identity rotation. Returns null when the model carries no
// NPCFight, so callers check before setting it up.
NPCFight* FightManager::CreateOpponent(const engine::Template& model) {
    engine::GameObject* go = GetEngine().Instantiate(model, npc.Get());
    go->GetTransform().localRotation = glm::quat(1, 0, 0, 0);
    NPCFight* fighter = go->GetComponent<NPCFight>();
    npcFight = engine::Ref<NPCFight>(fighter);
    return fighter;
}

void FightManager::LoadTournamentOpponent() {
    auto* cfg = ConfigManager::Existing();
    auto* gm = GameManager::Existing();
    if (!cfg || !gm) return;
    // The index follows the stored win count, and -1 means no opponents are configured, in which
    // case the duel has no opponent object.
    const int index =
        DuelRules::OpponentIndex(gm->data.user.currentFight, static_cast<int>(cfg->fightNPCConfig.size()));
    if (index < 0) return;
    if (NPCFight* f = CreateOpponent(cfg->fightNPCConfig[static_cast<size_t>(index)].model))
        f->LoadNPCInfor();
}

void FightManager::LoadChallenger() {
    auto* gm = GameManager::Existing();
    if (!gm || pvpTemplates.empty()) return;
    // Armor levels count from 1 and the list from 0: level 3 picks entry 2. With only two models
    // it is held at entry 1, and level 0 is held at entry 0.
    const int index = std::clamp(gm->pvpCurrentArmorLv - 1, 0, static_cast<int>(pvpTemplates.size()) - 1);
    NPCFight* f = CreateOpponent(pvpTemplates[static_cast<size_t>(index)]);
    if (!f) return;
    // The challenger's hub marker stays behind in the hub.
    if (auto* icon = f->GetTransform().Find("LocationIcon")) icon->SetActive(false);
    f->SpawnWeapon(gm->pvpCurrentWeaponLv - 1);
    f->SetAnimController();
    // Sets current and maximum health together, replacing whatever the fighter took on when it was
    // enabled.
    f->SetInfor(gm->pvpCurrentDmg, gm->pvpCurrentHealth);
}

void FightManager::AddPlayerFight() {
    engine::GameObject* avatar = CharacterManager::GetCurrentPlayer();
    if (!avatar) return;
    PlayerFight* fighter = avatar->GetComponent<PlayerFight>();
    // An existing component is reused, so the avatar does not end up with two fighters answering
    // the same animation events.
    if (!fighter) fighter = avatar->AddComponent<PlayerFight>();
    if (auto* spot = avatar->GetTransform().Find("HitSpawn"))
        fighter->hitSpwan = engine::Ref<engine::GameObject>(spot);
    // The avatar shows the same effect as its opponent when hit. Without an opponent the field
    // keeps its value.
    if (auto* n = npcFight.Get()) fighter->hitEffect = n->hitEffect;
    playerFight = engine::Ref<PlayerFight>(fighter);
}

void FightManager::PlayerAttack() {
    if (auto* p = playerFight.Get()) p->Attack();
}

void FightManager::FightFinish(bool victory) {
    // The first result stands. A second death event would otherwise count another win or loss and
    // move the rank again.
    if (_settled) return;
    _settled = true;
    AudioAssistant::Shot(TypeSound::Cheer);
    // Raised before the counters below change, so moving it after the settlement would alter what
    // listeners read from the game data.
    if (auto* evm = EventGlobalManager::Existing()) evm->OnFightFinish.Dispatch(victory);
    // A fight that ends before the opening delay runs out must not have the opponent start
    // attacking afterwards.
    if (_firstAttack.Valid()) StopCoroutine(_firstAttack);
    _firstAttack = {};
    if (victory)
        SettleWin();
    else
        SettleLoss();
    if (auto* gm = GameManager::Existing()) Database::SaveData(GetEngine(), gm->data);
}

void FightManager::SettleWin() {
    if (auto* c = confetti.Get()) c->SetActive(true);
    auto* gm = GameManager::Existing();
    if (gm) {
        auto& u = gm->data.user;
        if (gm->tourament) {
            AnalyticManager::LogEvent(AnalyticEvent::WinPVP);
            u.currentFight += 1;
            u.currentWinStreak += 1;
            // The ladder has five steps, so a sixth straight win opens a new round: a streak of 5
            // becomes 6, then 1, with the claim count back at 0 and the best streak at 1. Below
            // that limit the best streak only rises.
            if (u.currentWinStreak > DuelRules::kLadderSteps) {
                u.currentWinStreak = 1;
                u.winStreakClaim = 0;
                u.hightestWinStreak = 1;
            } else {
                u.hightestWinStreak = std::max(u.hightestWinStreak, u.currentWinStreak);
            }
        }
        // Applies to challenger wins too, with the tournament win count unchanged. A rank of 100
        // and a count that has just become 3 give 100 + 3 * 20 = 160. The sum is made in 64 bits
        // and capped, so a large rank cannot wrap to a negative one.
        const int64_t rank =
            static_cast<int64_t>(u.rank) + static_cast<int64_t>(u.currentFight) * kRankPerWin;
        u.rank = static_cast<int>(std::min<int64_t>(rank, INT_MAX));
    }
    if (auto* p = playerFight.Get()) p->CelebrateVictory();
}

void FightManager::SettleLoss() {
    auto* gm = GameManager::Existing();
    if (gm && gm->tourament) {
        AnalyticManager::LogEvent(AnalyticEvent::LosePVP);
        // Only the running streak is lost. The best streak and the claim count stay, so ladder
        // steps already reached can still be claimed.
        gm->data.user.currentWinStreak = 0;
    }
    if (auto* n = npcFight.Get()) n->CelebrateVictory();
}

}  // namespace game
