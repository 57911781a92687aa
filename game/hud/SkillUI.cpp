/*
 * Takes a skill button from loading through casting to cooldown. Loading keeps pointers into the
 * caller's config, which must therefore outlive its use here; Lock clears them. UseSkill raises
 * the cooldown flag and dispatches the skill's type, while Update feeds Tick, which counts down,
 * redraws and enables the button again at zero. Tick ends in AutoCast, which goes through UseSkill
 * like a real press and heeds the button's interactable flag.
 */
#include "game/hud/SkillUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/combat/CharacterManager.h"
#include "game/combat/Player.h"
#include "game/combat/PlayerSkill.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/config/SkillConfig.h"
#include "game/hud/PlayScreen.h"

namespace game {
namespace {

bool Showing(const engine::Ref<engine::GameObject>& go) {
    auto* g = go.Get();
    return g && g->ActiveSelf();
}
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
void ShowImage(const engine::Ref<engine::Image>& image, bool on) {
    if (auto* i = image.Get()) i->GetGameObject().SetActive(on);
}

// The level entry a slot casts: its current level, the first while none is counted yet.
const Skill* EntryInUse(const SkillConfig& config, const GameData& data) {
    const auto& levels = data.skillData.currentLv;
    const int slot = static_cast<int>(config.type);
    // A slot outside the saved list counts as level 0.
    const int level = slot >= 0 && slot < static_cast<int>(levels.size()) ? levels[slot] : 0;
    // Must come before the clamp, whose upper bound would be -1, below its lower one.
    if (config.skill.empty()) return nullptr;
    // Levels count from 1 and entries from 0: level 3 gives index 2, level 0 is held at 0, and
    // level 9 with five entries is held at 4.
    const int index = std::clamp(level - 1, 0, static_cast<int>(config.skill.size()) - 1);
    return &config.skill[index];
}

}  // namespace

void SkillUI::OnEnable() {
    if (auto* b = button.Get()) b->onClick.AddListener(this, &SkillUI::UseSkill);
    // The event listeners stay on while the button is disabled and go only in OnDestroy, so this
    // flag keeps a later enable from adding them twice.
    if (_listening) return;
    auto* evm = Evm();
    if (!evm) return;
    evm->OnEndUseSkill.Add(this, &SkillUI::SetCanInteractButton);
    evm->OnTutorialSkill.Add(this, &SkillUI::ShowHandTut);
    _listening = true;
}

void SkillUI::OnDestroy() {
    if (auto* b = button.Get()) b->onClick.RemoveListener(this, &SkillUI::UseSkill);
    auto* evm = EventGlobalManager::Existing();
    if (!evm || !_listening) return;
    evm->OnEndUseSkill.Remove(this, &SkillUI::SetCanInteractButton);
    evm->OnTutorialSkill.Remove(this, &SkillUI::ShowHandTut);
}

void SkillUI::LoadUIUnlockSkill(const SkillConfig& config) {
    auto* gm = Gm();
    if (!gm) return;
    ShowImage(icon, true);
    SetActive(lockIcon, false);
    _config = &config;
    _skill = EntryInUse(config, gm->data);
    if (auto* i = icon.Get(); i && _skill) i->sprite = _skill->icon;
}

void SkillUI::LoadUI(const SkillConfig& config) {
    LoadUIUnlockSkill(config);
    ShowImage(countDownImg, false);
    _isCounDown = false;
    // Kept full while idle: UseSkill only raises the flag, and Tick counts down from this value.
    _countDownTime = _skill ? _skill->countdownTime : 0;
    SetInteractable(_skill != nullptr);
}

void SkillUI::Lock(int lvUnlock) {
    SetActive(lockIcon, true);
    ShowImage(icon, false);
    ShowImage(countDownImg, false);
    _skill = nullptr;
    _config = nullptr;
    _isCounDown = false;
    if (auto* l = lvUnlockText.Get()) l->SetText("LV." + std::to_string(lvUnlock));
    SetInteractable(false);
}

// The lock icon's active flag is the lock state itself, so a button with no lockIcon bound never
// reads as locked.
bool SkillUI::IsLocked() const {
    return Showing(lockIcon);
}

void SkillUI::GetPlayer() {
    engine::GameObject* avatar = CharacterManager::GetCurrentPlayer();
    if (Player* p = avatar ? avatar->GetComponent<Player>() : nullptr) _player = engine::Ref<Player>(p);
}

void SkillUI::UseSkill() {
    if (!_skill || !_config || IsLocked()) return;
    // Raised before the dispatch, so a listener of OnUseSkill already finds the button cooling
    // down.
    _isCounDown = true;
    if (Showing(handTut))
        if (auto* screen = PlayScreen::Instance()) screen->EndSkillTut(*this);
    ShowImage(countDownImg, true);
    if (auto* evm = Evm()) evm->OnUseSkill.Dispatch(static_cast<int>(_config->type));
}

void SkillUI::SetInteractable(bool on) {
    if (auto* b = button.Get()) b->interactable = on;
}

void SkillUI::SetCanInteractButton() {
    SetInteractable(_skill != nullptr && !IsLocked());
}

void SkillUI::SetCannotInteractButton() {
    SetInteractable(false);
}

void SkillUI::ShowHandTut() {
    if (IsLocked() || !_skill) return;
    // A zero countdown and a tick of no time end a running cooldown at once, without waiting for
    // the next frame.
    _countDownTime = 0;
    Tick(0);
    SetActive(handTut, true);
}

void SkillUI::Update() {
    Tick(GetEngine().GetTime().deltaTime);
}

void SkillUI::Tick(float seconds) {
    if (IsLocked() || !_skill) return;
    auto* gm = Gm();
    if (!gm) return;
    // _config needs no check of its own: _skill is non-null only after a load that set both.
    const int slot = static_cast<int>(_config->type);
    if (_isCounDown) {
        // Repeated on each tick, because OnEndUseSkill enables a loaded button even in the middle
        // of its cooldown.
        SetInteractable(false);
        // At game speed 1.5, a frame of 0.02 seconds takes 0.03 off the countdown.
        _countDownTime -= gm->GetGameSpeed() * seconds;
        // A configured time of 0 would divide by zero, so 1 takes its place.
        const float full = _skill->countdownTime > 0 ? _skill->countdownTime : 1;
        if (auto* fill = countDownImg.Get()) fill->SetFillAmount(_countDownTime / full);
        // Rounded up, so 0.2 seconds left still reads 1; an overshoot below zero reads 0.
        if (auto* text = countDownText.Get())
            text->SetText(std::to_string(static_cast<int>(std::ceil(std::max(_countDownTime, 0.0f)))));
        if (gm->autoSkill != -1 && gm->autoSkill == slot) gm->NextSkill();
    }
    // The time is refilled here, so with a countdownTime above zero this runs once per cooldown
    // and not while idle.
    if (_countDownTime <= 0) {
        SetInteractable(true);
        _countDownTime = _skill->countdownTime;
        ShowImage(countDownImg, false);
        _isCounDown = false;
    }
    AutoCast();
}

void SkillUI::AutoCast() {
    auto* gm = Gm();
    auto* b = button.Get();
    if (!gm || !b || gm->autoSkill == -1 || gm->autoSkill != static_cast<int>(_config->type)) return;
    // The button's flag holds back a cast during the cooldown or after SetCannotInteractButton.
    if (!b->interactable || PlayerSkill::UsingSkill()) return;
    Player* player = _player.Get();
    // The avatar is searched for only while the stored reference is empty.
    if (!player) {
        GetPlayer();
        player = _player.Get();
    }
    // A skill with fightEnemy set casts without a target; the others wait until the player has
    // one.
    if (_config->fightEnemy || (player && player->target.Get())) UseSkill();
}

}  // namespace game
