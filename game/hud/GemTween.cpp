/*
 * Mirrors the saved gem total in a label while enabled. A successful change starts a short tween
 * from the number on display to the saved one, and Show records the value it draws, so a later
 * change starts from what the player last saw.
 */
#include "game/hud/GemTween.h"

#include <cmath>
#include <string>

#include "engine/tween/Tween.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/hud/OptionalPanel.h"

namespace game {

void GemTween::OnEnable() {
    if (auto* gm = GameManager::Existing()) Show(gm->data.user.gem);
    if (auto* evm = EventGlobalManager::Existing()) evm->OnGemChange.Add(this, &GemTween::OnGemChange);
}

void GemTween::OnDisable() {
    engine::Tween::KillTweensOf(*this);
    if (auto* evm = EventGlobalManager::Existing()) evm->OnGemChange.Remove(this, &GemTween::OnGemChange);
}

void GemTween::Show(int value) {
    _currentGem = value;
    if (auto* t = gemText.Get()) t->SetText(std::to_string(value));
}

void GemTween::OnGemChange(bool success) {
    // A refused spend changes nothing: a roll still running goes on to the saved total.
    if (!success) {
        OptionalPanel::Show(UiPanelType::PopupNotEnoughGem);
        return;
    }
    // Stopped first so that two rolls do not write the label at once; a roll from 10 to 20 cut at
    // 14 goes on from 14.
    engine::Tween::KillTweensOf(*this);
    auto* gm = GameManager::Existing();
    if (!gm) return;
    engine::Ref<GemTween> self(this);
    engine::Tween::Value<double>(_currentGem, gm->data.user.gem, kRollSeconds,
                                 [self](double v) {
                                     if (GemTween* g = self.Get()) g->Show(static_cast<int>(std::lround(v)));
                                 })
        .SetEase(engine::Ease::Linear)
        .SetUnscaled()
        .SetTarget(this);
}

}  // namespace game
