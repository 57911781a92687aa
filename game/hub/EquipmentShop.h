// The smiths' twin shops (weapon and armor): the current and next tier with their multipliers,
// the next tier bought for gems once the power level allows it, the reward card when the smith has
// forged it, and Back, which sends the smith home.
//
// A purchase is one step: the gems are spent, the tier and its multipliers written and the save
// stored together, so a run killed during the forging keeps both; the smith's forging only shows it.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/config/GymEquimentConfig.h"
#include "game/core/save/GameData.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

// "x" and the multiplier in general format, up to seven significant digits, no trailing zeros,
// always with "." whatever the locale: 1.5 → "x1.5", 2 → "x2".
std::string MultiplierText(float value);

// One tier's column on the card: its picture, its level and its two multipliers.
struct EquipmentTierView {
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> multiplierA;  // weapon damage / armor health
    engine::Ref<engine::Label> multiplierB;  // weapon critical / armor recovery
    engine::Ref<engine::Label> lvText;
};

template <class T, UiPanelType Id>
class EquipmentShop : public TypedPanel<T, Id> {
public:
    static constexpr bool isArmor = Id == UiPanelType::PopupArmorShop;
    static constexpr float kRaysSeconds = 15.0f;
    static constexpr float kCardIn = 0.2f;
    static constexpr float kCardPop = 0.1f;
    static constexpr float kCardOut = 0.15f;

    engine::Ref<engine::GameObject> popupInfor;
    engine::Ref<engine::GameObject> text;
    engine::Ref<engine::GameObject> popupReward;  // its first child is the part that scales
    engine::Ref<engine::GameObject> buttonUpgrade;
    engine::Ref<engine::GameObject> buttonBack;
    engine::Ref<engine::GameObject> buttonEquip;
    engine::Ref<engine::GameObject> newInfor;  // newWeaponInfor / newArmorInfor
    engine::Ref<engine::GameObject> maxInfor;  // maxWeaponInfor / maxArmorInfor
    engine::Ref<engine::GameObject> cannotUpgrade;
    engine::Ref<engine::GameObject> powerRequire;
    engine::Ref<engine::Label> powerLvRequire;
    engine::Ref<engine::GameObject> nextLvInfor;
    engine::Ref<engine::GameObject> notEnoughPowerImg;
    EquipmentTierView oldTier;  // the tier worn
    EquipmentTierView newTier;  // the next one, for sale
    engine::Ref<engine::Label> gemRequireText;
    engine::Ref<engine::GameObject> gemUp;
    engine::Ref<engine::GameObject> freeUp;
    engine::Ref<engine::Image> rewardIcon;  // swordRwIcon / armorRwIcon
    engine::Ref<engine::GameObject> lightImg;

    // Bound to the buttons.
    void Upgrade();
    void Equip();
    void Back();
    // The smith has finished: the reward card of the new tier.
    void ShowPopup();
    void Close() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    // A forging runs (between a purchase and its reward card); Back is hidden meanwhile.
    bool Forging() const { return _forging; }
    int GemUnlock() const { return _gemUnlock; }
    int PowerLvUnlock() const { return _powerLvUnlock; }

protected:
    void Init() override;

private:
    using Press = void (EquipmentShop::*)();

    void LoadInfor();
    void ShowTier(const EquipmentInfor& tier, int index, const EquipmentTierView& view);
    void ShowLastTier();
    void ShowRequirement(bool met);
    const GymEquimentConfig* Config();
    GameData::GymEquipmentData* Record();
    // The worn tier's index within the configured tiers (the config has some).
    int CurrentIndex(const GymEquimentConfig& cfg, const GameData::GymEquipmentData& record) const;
    void Grant(int tier);
    // Each of the card's buttons with what a press on it does.
    std::array<std::pair<engine::Button*, Press>, 3> Presses();

    int _gemUnlock = 0;
    int _powerLvUnlock = 0;
    bool _forging = false;
};

}  // namespace game
