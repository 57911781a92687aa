/*
 * Works out the prize for the opponent just beaten, shows it single and tripled, and pays one of
 * the two before loading the gameplay scene. The amount is fixed when the card opens, so
 * currentSlapFight must already have moved past the beaten opponent by then. Both buttons end in
 * PayAndLeave, which pays once per opening.
 */
#include "game/modes/slap/PopupSlapWin.h"

#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/save/Database.h"
#include "game/core/scene/LoadingManager.h"
#include "game/core/ui/Context.h"
#include "game/hud/PlayScreen.h"

namespace game {

double PopupSlapWin::RewardFor(int currentSlapFight) {
    auto* cfg = ConfigManager::Existing();
    // A currentSlapFight of 3 means the opponent at index 2 was beaten; 0 gives -1 and therefore
    // no reward.
    const int beaten = currentSlapFight - 1;
    if (!cfg || beaten < 0 || beaten >= static_cast<int>(cfg->slapNPCConfig.size())) return 0;
    return cfg->slapNPCConfig[static_cast<size_t>(beaten)].moneyReward;
}

void PopupSlapWin::Init() {
    auto* gm = Gm();
    _reward = RewardFor(gm ? gm->data.user.currentSlapFight : 0);
    _paid = false;
    if (auto* l = moneyReward.Get()) l->SetText("+ " + Context::CompactString(_reward));
    if (auto* l = bonusReward.Get()) l->SetText(Context::CompactString(_reward * 3));
    if (auto* light = lightImage.Get()) {
        // Ends a spin left from an earlier opening, so that two endless rotations do not add up.
        engine::Tween::KillTweensOf(light->GetTransform());
        // One linear turn takes 15 seconds and repeats without end, in unscaled time so it keeps
        // going while game time is stopped.
        engine::Tween::RotateLocal(light->GetTransform(), {0, 0, -360}, 15.0f, engine::RotateMode::Add)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental)
            .SetUnscaled();
    }
    if (auto* b = tapToButton.Get()) {
        // The single-reward button stays hidden for kButtonDelay seconds, while the bonus button
        // is left as it is.
        b->GetGameObject().SetActive(false);
        engine::Ref<engine::Button> button(b);
        engine::Tween::DelayedCall(*this, kButtonDelay, [button] {
            if (auto* t = button.Get()) t->GetGameObject().SetActive(true);
        }).SetUnscaled();
    }
}

void PopupSlapWin::PayAndLeave(double amount) {
    if (_paid) return;
    // Set before paying and leaving, so a further click on either button while the scene loads
    // pays nothing.
    _paid = true;
    if (auto* gm = Gm()) gm->AddMoney(amount);
    Database::SaveData();
    Close();
    if (auto* loading = LoadingManager::Instance())
        loading->LoadScene(SceneIndex::Gameplay, [] { PlayScreen::Show(); });
}

void PopupSlapWin::ClaimAndBackToGym() {
    PayAndLeave(_reward);
}

void PopupSlapWin::BonusButton() {
    PayAndLeave(_reward * 3);
}

void PopupSlapWin::RegisterEvent() {
    if (auto* b = tapToButton.Get())
        b->onClick.AddListener<PopupSlapWin>(this, &PopupSlapWin::ClaimAndBackToGym);
    if (auto* b = bonusButton.Get()) b->onClick.AddListener<PopupSlapWin>(this, &PopupSlapWin::BonusButton);
}

void PopupSlapWin::UnregisterEvent() {
    if (auto* b = tapToButton.Get())
        b->onClick.RemoveListener<PopupSlapWin>(this, &PopupSlapWin::ClaimAndBackToGym);
    if (auto* b = bonusButton.Get())
        b->onClick.RemoveListener<PopupSlapWin>(this, &PopupSlapWin::BonusButton);
}

}  // namespace game
