// The skill preview: a grid of every level of every skill, five to a row (cell i is level i / 5 of
// skill i % 5), locked or unlocked, with the chosen cell's picture, text, damage, cooldown and the
// power level that unlocks it.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/config/Skill.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class SkillPreview;

class PopupSkillSort : public TypedPanel<PopupSkillSort, UiPanelType::PopupSkillSort> {
public:
    static constexpr int kColumns = 5;

    std::vector<engine::Ref<SkillPreview>> skillPreviews;
    engine::Template skillIconTemplate;
    engine::Ref<engine::GameObject> unlockBg;
    engine::Ref<engine::GameObject> lockBg;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Image> currentIcon;
    engine::Ref<engine::Label> currentSkillInfor;
    engine::Ref<engine::Label> currentSkilllDamage;
    engine::Ref<engine::Label> currentSkillCooldown;
    engine::Ref<engine::Label> lvUnlock;
    engine::Ref<engine::Button> btnClose;

    // dmg × 100 with no decimals and "%": 1.7 → "170%".
    static std::string DamageText(float dmg);
    // The cooldown as plain decimal text and "S": 10 → "10S".
    static std::string CooldownText(float seconds);
    // The level a grid cell stands for, or nothing past the grid.
    const Skill* SkillAt(int index) const;

    void LoadSkill();
    int GetTotalSkill() const;
    void LoadSkillChoose(int index);
    void ShowSkillSort(bool show);
    void Close() override;
    void OnDisappear() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

protected:
    void Init() override;
};

}  // namespace game
