/*
 * Sets up the duel screen by pausing the audio, opening the turn popup and labelling both sides
 * from the player's saved progress.
 */
#include "game/modes/slap/ScreenSlapTouramentMain.h"

#include "game/core/GameManager.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/config/ConfigManager.h"
#include "game/hud/OptionalPanel.h"

namespace game {

void ScreenSlapTouramentMain::Init() {
    if (auto* audio = AudioAssistant::Instance()) audio->Pause();
    OptionalPanel::Show(UiPanelType::PopupPlayerTurn);
    auto* gm = Gm();
    auto* cfg = Cfg();
    if (!gm || !cfg) return;
    // Levels count from 1 and the list from 0, so level 1 uses entry 0. An index outside the list
    // leaves the label unchanged.
    const int level = gm->data.user.level - 1;
    if (auto* l = playerAvatar.Get(); l && level >= 0 && level < static_cast<int>(playerSprite.size()))
        l->SetText(playerSprite[static_cast<size_t>(level)]);
    const int next = gm->data.user.currentSlapFight;
    if (auto* l = enemyAvatar.Get(); l && next >= 0 && next < static_cast<int>(cfg->slapNPCConfig.size()))
        l->SetText(cfg->slapNPCConfig[static_cast<size_t>(next)].npcName);
}

}  // namespace game
