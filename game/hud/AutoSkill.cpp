/*
 * Flips GameManager.autoSkill between -1 (off) and 0 (on) and redraws two widgets from it, so the
 * state lives in the manager and outlasts this button.
 */
#include "game/hud/AutoSkill.h"

#include "game/core/GameManager.h"
#include "game/hud/PlayScreen.h"

namespace game {

void AutoSkill::Start() {
    RememberParent();
}

void AutoSkill::RememberParent() {
    // Only the first parent counts: a call made while the button sits under some other parent must
    // not replace the normal one.
    if (_originParent.Get()) return;
    if (auto* parent = GetTransform().GetParent()) _originParent = engine::Ref<engine::GameObject>(parent);
}

void AutoSkill::OnEnable() {
    if (auto* b = button.Get()) b->onClick.AddListener(this, &AutoSkill::OnClickButton);
    auto* gm = Gm();
    if (auto* hand = handTut.Get(); hand && gm && !gm->data.tutorialData.autoSkill) hand->SetActive(true);
    Mirror();
}

void AutoSkill::OnDestroy() {
    if (auto* b = button.Get()) b->onClick.RemoveListener(this, &AutoSkill::OnClickButton);
}

void AutoSkill::OnClickButton() {
    auto* gm = Gm();
    if (!gm) return;
    if (auto* hand = handTut.Get(); hand && hand->ActiveSelf())
        if (auto* screen = PlayScreen::Instance()) screen->EndAutoSkillTut(*this);
    // Any value but -1 counts as on, so a press at 3 gives -1 and the next press gives 0, not 3.
    gm->autoSkill = gm->autoSkill == -1 ? 0 : -1;
    Mirror();
}

void AutoSkill::Mirror() {
    auto* gm = Gm();
    if (!gm) return;
    if (auto* bg = bgNotAuto.Get()) bg->SetActive(gm->autoSkill == -1);
    if (auto* on = effect.Get()) on->SetActive(gm->autoSkill != -1);
}

}  // namespace game
