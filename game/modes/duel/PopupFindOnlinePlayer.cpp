/*
 * Plays a timed search, reveals an opponent picked from the config by currentFight, then starts
 * the duel. Init launches the spinner and the Search routine, which calls Reveal and StartDuel
 * after its waits without further input from the player. Reveal leaves the shown name in
 * pvpCurrentName and StartDuel sets the tourament flag; the duel screen reads both.
 */
#include "game/modes/duel/PopupFindOnlinePlayer.h"

#include "engine/tween/Tween.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/save/Database.h"
#include "game/core/scene/LoadingManager.h"
#include "game/core/utils/Utils.h"
#include "game/modes/duel/DuelRules.h"
#include "game/modes/duel/ScreenFightTouramentMain.h"

namespace game {

void PopupFindOnlinePlayer::Init() {
    if (auto* evm = Evm()) evm->OnShowPopup.Dispatch(false);
    auto* gm = Gm();
    if (gm) {
        if (auto* l = playerName.Get()) l->SetText(gm->data.user.name);
        const int armor = gm->data.armor.currentSelectedIndex;
        // An index outside playerSprite leaves the avatar as it was.
        if (auto* i = playerAvatar.Get(); i && armor >= 0 && armor < static_cast<int>(playerSprite.size()))
            i->sprite = playerSprite[static_cast<size_t>(armor)];
    }
    if (auto* l = enemyName.Get()) l->SetText("?");
    if (auto* i = enemyAvatar.Get()) i->sprite = fingdingSprite;
    FightPlayer();
}

void PopupFindOnlinePlayer::FightPlayer() {
    if (auto* icon = loadIcon.Get()) {
        engine::Transform& t = icon->GetTransform();
        // The spin started below has no end of its own; Reveal kills it.
        engine::Tween::KillTweensOf(t);
        engine::Tween::RotateLocal(t, {0, 0, 360}, kSpinSeconds, engine::RotateMode::Add)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental)
            .SetUnscaled();
    }
    StartCoroutine(Search());
}

void PopupFindOnlinePlayer::SetSearching(const std::string& text) {
    if (auto* l = searchingText.Get()) l->SetText(text);
}

// With the default single cycle, four waits of 0.35 s make 1.4 s, one more second brings Reveal at
// 2.4 s, and the duel starts 1.5 s later at 3.9 s.
engine::Routine PopupFindOnlinePlayer::Search() {
    SetSearching("SEARCHING");
    for (int cycle = 0; cycle < numberLoopFind; ++cycle) {
        co_await engine::WaitForSeconds{kDotSeconds};
        for (const char* text : {"SEARCHING", "SEARCHING.", "SEARCHING.."}) {
            SetSearching(text);
            co_await engine::WaitForSeconds{kDotSeconds};
        }
        SetSearching("SEARCHING...");
    }
    co_await engine::WaitForSeconds{kLastSearchSeconds};
    Reveal();
    co_await engine::WaitForSeconds{kRevealSeconds};
    StartDuel();
}

void PopupFindOnlinePlayer::Reveal() {
    if (auto* icon = loadIcon.Get()) engine::Tween::KillTweensOf(icon->GetTransform());
    SetSearching("READY");
    auto* gm = Gm();
    auto* cfg = Cfg();
    if (cfg && gm) {
        // ScreenFightTouramentMain::EnemySprite asks with the same arguments, so the duel shows
        // this same face as long as currentFight doesn't change in between.
        const int i = DuelRules::OpponentIndex(gm->data.user.currentFight,
                                               static_cast<int>(cfg->fightNPCConfig.size()));
        if (auto* img = enemyAvatar.Get(); img && i >= 0)
            img->sprite = cfg->fightNPCConfig[static_cast<size_t>(i)].avatar;
    }
    const std::string name = Utils::GetRandomName();
    if (auto* l = enemyName.Get()) l->SetText(name);
    if (gm) gm->pvpCurrentName = name;
}

// The fight is spent on starting, not on finishing: 3 becomes 2 before the scene loads. Counter
// and date are set ahead of SaveData so that the save holds the spent fight, and tourament must be
// true before the new screen picks its enemy sprite.
void PopupFindOnlinePlayer::StartDuel() {
    auto* gm = Gm();
    if (!gm) return;
    gm->data.user.currentFightNumToday -= 1;
    gm->data.user.lastFightTour = GetEngine().Clock().Now();
    Close();
    gm->spawnPosIndex = kDuelSpawn;
    gm->tourament = true;
    Database::SaveData(gm->GetEngine(), gm->data);
    if (auto* loading = LoadingManager::Instance())
        loading->LoadScene(SceneIndex::FightTourament, [] { ScreenFightTouramentMain::Show(); });
}

void PopupFindOnlinePlayer::Close() {
    UIPanel::Close();
    if (auto* evm = Evm()) evm->OnShowPopup.Dispatch(true);
}

}  // namespace game
