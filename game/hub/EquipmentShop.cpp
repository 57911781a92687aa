#include "game/hub/EquipmentShop.h"

#include <charconv>

#include "engine/tween/Tween.h"
#include "game/combat/CharacterManager.h"
#include "game/combat/PlayerItem.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/analytics/AnalyticEvent.h"
#include "game/core/analytics/AnalyticManager.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/camera/CameraManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/save/Database.h"
#include "game/hub/PopupArmorShop.h"
#include "game/hub/PopupWeaponShop.h"
#include "game/hub/SafeHouseTutorial.h"
#include "game/hud/PlayScreen.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (auto* g = go.Get()) g->SetActive(shown);
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

void ShowHomeButtons(bool show) {
    if (auto* hud = PlayScreen::Instance()) hud->ShowButtonHome(show, false);
}

void SwitchTo(engine::Ref<engine::VirtualCamera> CameraManager::*camera) {
    if (auto* cams = CameraManager::Existing()) CameraManager::SwitchCamera(((*cams).*camera).Get());
}

void SwitchToPlayerCamera() {
    if (auto* cams = CameraManager::Existing()) CameraManager::SwitchCamera(cams->GetPlayerCamera());
}

std::string LevelText(int level) {
    return "LV." + std::to_string(level);
}

}  // namespace

std::string MultiplierText(float value) {
    char digits[32];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 7);
    if (ec != std::errc()) return "x?";
    std::string number(digits, end);
    // General format keeps trailing zeros of the fraction only in its exponent form; drop them.
    if (number.find('.') != std::string::npos && number.find('e') == std::string::npos) {
        while (number.back() == '0') number.pop_back();
        if (number.back() == '.') number.pop_back();
    }
    return "x" + number;
}

template <class T, UiPanelType Id>
const GymEquimentConfig* EquipmentShop<T, Id>::Config() {
    auto* cfg = this->Cfg();
    if (!cfg) return nullptr;
    return isArmor ? &cfg->armor : &cfg->weapon;
}

template <class T, UiPanelType Id>
GameData::GymEquipmentData* EquipmentShop<T, Id>::Record() {
    auto* gm = this->Gm();
    if (!gm) return nullptr;
    return isArmor ? &gm->data.armor : &gm->data.weapon;
}

template <class T, UiPanelType Id>
void EquipmentShop<T, Id>::Init() {
    ShowHomeButtons(false);
    if (auto* evm = this->Evm()) evm->OnShowPopup.Dispatch(false);
    _forging = false;
    SetShown(popupInfor, true);
    SetShown(text, true);
    SetShown(popupReward, false);
    SetShown(buttonBack, true);
    LoadInfor();
}

template <class T, UiPanelType Id>
int EquipmentShop<T, Id>::CurrentIndex(const GymEquimentConfig& cfg,
                                       const GameData::GymEquipmentData& record) const {
    return std::clamp(record.currentSelectedIndex, 0, static_cast<int>(cfg.equimentInfors.size()) - 1);
}

template <class T, UiPanelType Id>
void EquipmentShop<T, Id>::ShowTier(const EquipmentInfor& tier, int index, const EquipmentTierView& view) {
    if (auto* icon = view.icon.Get()) icon->sprite = tier.sprite;
    SetText(view.multiplierA, MultiplierText(tier.multiplierA));
    SetText(view.multiplierB, MultiplierText(tier.multiplierB));
    SetText(view.lvText, LevelText(index + 1));
}

template <class T, UiPanelType Id>
void EquipmentShop<T, Id>::LoadInfor() {
    const GymEquimentConfig* cfg = Config();
    GameData::GymEquipmentData* record = Record();
    auto* gm = this->Gm();
    if (!cfg || !record || !gm || cfg->equimentInfors.empty()) return;
    const auto& tiers = cfg->equimentInfors;
    SetShown(buttonUpgrade, true);
    SetShown(newInfor, true);
    SetShown(maxInfor, false);
    int i = CurrentIndex(*cfg, *record);
    ShowTier(tiers[i], i, oldTier);
    if (i + 1 >= static_cast<int>(tiers.size())) {
        ShowLastTier();
        return;
    }
    const EquipmentInfor& next = tiers[i + 1];
    ShowTier(next, i + 1, newTier);
    _gemUnlock = next.moneyUnlock;
    _powerLvUnlock = next.lvRequire;
    SetShown(cannotUpgrade, gm->data.user.gem < _gemUnlock);
    SetText(gemRequireText, std::to_string(_gemUnlock));
    SetShown(gemUp, _gemUnlock > 0);
    SetShown(freeUp, _gemUnlock == 0);
    // The power level is the weapon record's, for the armor too.
    ShowRequirement(gm->data.weapon.currentLevel >= _powerLvUnlock);
}

template <class T, UiPanelType Id>
void EquipmentShop<T, Id>::ShowLastTier() {
    SetShown(powerRequire, false);
    SetShown(notEnoughPowerImg, false);
    SetShown(nextLvInfor, true);
    SetShown(newInfor, false);
    SetShown(maxInfor, true);
    SetShown(buttonUpgrade, false);
    SetShown(cannotUpgrade, false);
}

template <class T, UiPanelType Id>
void EquipmentShop<T, Id>::ShowRequirement(bool met) {
    SetShown(buttonUpgrade, met);
    SetShown(powerRequire, !met);
    SetShown(nextLvInfor, met);
    SetShown(notEnoughPowerImg, !met);
    if (!met) SetText(powerLvRequire, LevelText(_powerLvUnlock));
}

template <class T, UiPanelType Id>
void EquipmentShop<T, Id>::Grant(int tier) {
    auto* gm = this->Gm();
    const GymEquimentConfig* cfg = Config();
    GameData::GymEquipmentData* record = Record();
    if (!gm || !cfg || !record) return;
    record->currentSelectedIndex = tier;
    const EquipmentInfor& info = cfg->equimentInfors[tier];
    auto& user = gm->data.user;
    if (isArmor) {
        user.multiplierArmor = info.multiplierA;
        user.multiplierRecovery = info.multiplierB;
    } else {
        user.multiplierWeapon = info.multiplierA;
        user.multiplierCritDmg = info.multiplierB;
    }
}

template <class T, UiPanelType Id>
void EquipmentShop<T, Id>::Upgrade() {
    auto* gm = this->Gm();
    const GymEquimentConfig* cfg = Config();
    GameData::GymEquipmentData* record = Record();
    if (_forging || !gm || !cfg || !record) return;
    int next = record->currentSelectedIndex + 1;
    if (next >= static_cast<int>(cfg->equimentInfors.size())) return;
    if (gm->data.weapon.currentLevel < cfg->equimentInfors[next].lvRequire) return;
    if (!gm->SpendGem(_gemUnlock)) return;
    Grant(next);
    Database::SaveData();
    AnalyticManager::LogEvent(isArmor ? AnalyticEvent::UpgradeArmor : AnalyticEvent::UpgradeWeapon);
    _forging = true;
    SetShown(popupInfor, false);
    SetShown(text, false);
    SetShown(buttonBack, false);
    auto* evm = this->Evm();
    // Without a smith at the forge nobody would report the end of the forging.
    if (evm && evm->OnUpdateItemSelect.Count() > 0)
        evm->OnUpdateItemSelect.Dispatch(isArmor);
    else
        ShowPopup();
}

template <class T, UiPanelType Id>
void EquipmentShop<T, Id>::ShowPopup() {
    _forging = false;
    AudioAssistant::Shot(TypeSound::UnlockNewItem);
    SetShown(popupInfor, true);
    SetShown(text, true);
    SetShown(popupReward, true);
    SetShown(buttonBack, true);
    if (auto* light = lightImg.Get()) {
        engine::Tween::KillTweensOf(light->GetTransform());
        engine::Tween::RotateLocal(light->GetTransform(), {0, 0, -360}, kRaysSeconds, engine::RotateMode::Add)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    }
    engine::GameObject* card = popupReward ? popupReward->GetTransform().GetChild(0) : nullptr;
    if (card) card->GetTransform().localScale = glm::vec3(0);
    const GymEquimentConfig* cfg = Config();
    GameData::GymEquipmentData* record = Record();
    if (auto* icon = rewardIcon.Get(); icon && cfg && record)
        icon->sprite = cfg->equimentInfors[CurrentIndex(*cfg, *record)].sprite;
    LoadInfor();
    if (card) engine::Tween::Scale(card->GetTransform(), 1.0f, kCardIn).SetUnscaled();
}

template <class T, UiPanelType Id>
void EquipmentShop<T, Id>::Equip() {
    if (isArmor) {
        auto* cm = CharacterManager::Existing();
        GameData::GymEquipmentData* record = Record();
        if (cm && record) cm->UpdatePlayerLevel(record->currentSelectedIndex);
    } else if (engine::GameObject* avatar = CharacterManager::GetCurrentPlayer()) {
        if (auto* item = avatar->GetComponentInChildren<PlayerItem>()) item->CheckWeapon();
    }
    engine::GameObject* card = popupReward ? popupReward->GetTransform().GetChild(0) : nullptr;
    if (card) {
        engine::Ref<engine::GameObject> reward = popupReward;
        engine::Tween::Scale(card->GetTransform(), 1.1f, kCardPop).SetUnscaled().OnComplete([reward] {
            engine::GameObject* r = reward.Get();
            engine::GameObject* c = r ? r->GetTransform().GetChild(0) : nullptr;
            if (!c) return;
            engine::Tween::Scale(c->GetTransform(), 0.0f, kCardOut).SetUnscaled().OnComplete([reward] {
                if (auto* hide = reward.Get()) hide->SetActive(false);
            });
        });
    } else {
        SetShown(popupReward, false);
    }
    SwitchTo(&CameraManager::blacksmithCam);
}

template <class T, UiPanelType Id>
void EquipmentShop<T, Id>::Back() {
    // The smith still uses its model while it forges.
    if (_forging) return;
    SwitchToPlayerCamera();
    if (auto* evm = this->Evm()) evm->OnExitBlacksmith.Dispatch(isArmor);
    ShowHomeButtons(true);
    Close();
}

template <class T, UiPanelType Id>
void EquipmentShop<T, Id>::Close() {
    TypedPanel<T, Id>::Close();
    auto* gm = this->Gm();
    if (!gm) return;
    gm->playerCanMove = true;
    if (auto* evm = this->Evm()) evm->OnShowPopup.Dispatch(true);
    if (!gm->data.tutorialData.upgradeWeapon) {
        gm->data.tutorialData.upgradeWeapon = true;
        SafeHouseTutorial::CheckTutSafeHouse();
        Database::SaveData();
    }
}

template <class T, UiPanelType Id>
auto EquipmentShop<T, Id>::Presses() -> std::array<std::pair<engine::Button*, Press>, 3> {
    auto button = [](const engine::Ref<engine::GameObject>& go) {
        return go ? go->GetComponent<engine::Button>() : nullptr;
    };
    return {{{button(buttonUpgrade), &EquipmentShop::Upgrade},
             {button(buttonEquip), &EquipmentShop::Equip},
             {button(buttonBack), &EquipmentShop::Back}}};
}

template <class T, UiPanelType Id>
void EquipmentShop<T, Id>::RegisterEvent() {
    for (auto [button, press] : Presses())
        if (button) button->onClick.AddListener(this, press);
    if (auto* evm = this->Evm()) evm->OnCompleteUpgradeItem.Add(this, &EquipmentShop::ShowPopup);
}

template <class T, UiPanelType Id>
void EquipmentShop<T, Id>::UnregisterEvent() {
    for (auto [button, press] : Presses())
        if (button) button->onClick.RemoveListener(this, press);
    if (auto* evm = EventGlobalManager::Existing())
        evm->OnCompleteUpgradeItem.Remove(this, &EquipmentShop::ShowPopup);
}

template class EquipmentShop<PopupWeaponShop, UiPanelType::PopupWeaponShop>;
template class EquipmentShop<PopupArmorShop, UiPanelType::PopupArmorShop>;

}  // namespace game
