// One button of the stage's skill bar: locked until its slot is unlocked, then pressable, and
// cooling down after each cast at the game's speed. It also casts by itself when auto-cast has
// reached its slot.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class Player;
struct Skill;
struct SkillConfig;

class SkillUI : public QVBehaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> countDownImg;
    engine::Ref<engine::Label> countDownText;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::Label> lvUnlockText;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> handTut;

    // Loads the slot's level in use and ends any cooldown.
    void LoadUI(const SkillConfig& config);
    // Loads the slot's level in use; a cooldown running goes on.
    void LoadUIUnlockSkill(const SkillConfig& config);
    // Locked, with the power level that unlocks it; no skill is loaded until the next load.
    void Lock(int lvUnlock);
    void GetPlayer();
    // The press: nothing unless a skill is loaded and the slot is not locked.
    void UseSkill();
    void SetCanInteractButton();
    void SetCannotInteractButton();
    void ShowHandTut();

    bool IsLocked() const;
    bool IsLoaded() const { return _skill != nullptr; }
    bool IsCoolingDown() const { return _isCounDown; }
    float CountDownTime() const { return _countDownTime; }

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Tick(float seconds);
    void AutoCast();
    void SetInteractable(bool on);

    const SkillConfig* _config = nullptr;
    const Skill* _skill = nullptr;
    float _countDownTime = 0;
    bool _isCounDown = false;
    bool _listening = false;
    engine::Ref<Player> _player;
};

}  // namespace game
