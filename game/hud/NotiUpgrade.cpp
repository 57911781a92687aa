/*
 * Decides whether the next weapon or armor tier can be bought and, if so, lights the badge and
 * slides a banner in and out. Check does the test for both kinds; the four wrappers choose the
 * kind and the level rule, and differ in when they clear the badge. Information updates use the
 * exact-level rule, while the countdown in Update uses the at-least rule. Weapons are tried first,
 * and armor is looked at when no weapon notice was shown.
 */
#include "game/hud/NotiUpgrade.h"

#include "engine/tween/Tween.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"

namespace game {

void NotiUpgrade::Start() {
    if (auto* banner = noti.Get()) {
        _originNotiTrans = banner->GetTransform().localPosition;
        _originKnown = true;
    }
    if (auto* evm = Evm()) evm->OnUpdatePlayerInformation.Add(this, &NotiUpgrade::CheckNotiUpgrade);
    _timeCoolDown = timeToCheck;
    CheckNotiUpgrade();
}

void NotiUpgrade::OnEnable() {
    // Until Start has stored the banner's rest position, a slide would take it back to x 0, so the
    // check waits.
    if (_originKnown) CheckNotiUpgrade();
}

void NotiUpgrade::OnDisable() {
    auto* banner = noti.Get();
    if (!banner || !_originKnown) return;
    engine::Tween::KillTweensOf(banner->GetTransform());
    // A slide cut off midway would leave the banner partly on screen, so it is put back to rest by
    // hand.
    banner->GetTransform().localPosition = _originNotiTrans;
}

void NotiUpgrade::OnDestroy() {
    if (auto* evm = EventGlobalManager::Existing())
        evm->OnUpdatePlayerInformation.Remove(this, &NotiUpgrade::CheckNotiUpgrade);
}

void NotiUpgrade::Update() {
    _timeCoolDown -= GetEngine().GetTime().deltaTime;
    if (_timeCoolDown >= 0) return;
    CheckNoti();
    _timeCoolDown = timeToCheck;
}

void NotiUpgrade::CheckNotiUpgrade() {
    if (!CheckNotiWeaponUpgrade()) CheckNotiArmorUpgrade();
}

void NotiUpgrade::CheckNoti() {
    if (!CheckNotiWeapon()) CheckNotiArmor();
}

int NotiUpgrade::Check(bool armor, bool exactLevel) {
    auto* gm = Gm();
    auto* cfg = Cfg();
    if (!gm || !cfg) return -1;
    const auto& tiers = (armor ? cfg->armor : cfg->weapon).equimentInfors;
    // With tier 2 selected, next is 3; a list of 3 tiers ends at index 2, so there is no next one
    // and the result is -1.
    const size_t next =
        static_cast<size_t>((armor ? gm->data.armor : gm->data.weapon).currentSelectedIndex) + 1;
    if (next >= tiers.size()) return -1;
    // Armor requirements are measured against this level too; it serves as the power level for
    // both kinds.
    const int level = gm->data.weapon.currentLevel;
    const auto& tier = tiers[next];
    const bool levelOk = exactLevel ? tier.lvRequire == level : level >= tier.lvRequire;
    if (!levelOk || gm->data.user.gem < tier.moneyUnlock) return 0;
    ShowNoti(armor ? 1 : 0);
    return 1;
}

bool NotiUpgrade::CheckNotiWeaponUpgrade() {
    int r = Check(false, true);
    // Only 0 clears the badge here; -1, for no next tier or a missing manager, leaves it as it
    // was.
    if (r == 0)
        if (auto* badge = notiIcon.Get()) badge->SetActive(false);
    return r == 1;
}

bool NotiUpgrade::CheckNotiArmorUpgrade() {
    int r = Check(true, true);
    if (r == 0)
        if (auto* badge = notiIcon.Get()) badge->SetActive(false);
    return r == 1;
}

bool NotiUpgrade::CheckNotiWeapon() {
    int r = Check(false, false);
    // Unlike the exact-level checks, this one clears the badge on -1 as well.
    if (r != 1)
        if (auto* badge = notiIcon.Get()) badge->SetActive(false);
    return r == 1;
}

bool NotiUpgrade::CheckNotiArmor() {
    int r = Check(true, false);
    if (r != 1)
        if (auto* badge = notiIcon.Get()) badge->SetActive(false);
    return r == 1;
}

void NotiUpgrade::SetNotiWeaponText() {
    if (auto* t = notiText.Get()) t->SetText(weaponText);
    if (auto* i = icon.Get()) i->sprite = weaponIcon;
}

void NotiUpgrade::SetNotiArmorText() {
    if (auto* t = notiText.Get()) t->SetText(armorText);
    if (auto* i = icon.Get()) i->sprite = armorIcon;
}

void NotiUpgrade::ShowNoti(int index) {
    if (auto* badge = notiIcon.Get()) badge->SetActive(true);
    if (index == 0)
        SetNotiWeaponText();
    else
        SetNotiArmorText();
    auto* banner = noti.Get();
    auto* shown = notiTrans.Get();
    if (!banner || !shown) return;
    engine::Transform& t = banner->GetTransform();
    engine::Tween::KillTweensOf(t);
    const float back = _originNotiTrans.x;
    engine::Ref<engine::GameObject> keep(banner);
    engine::Tween::MoveLocalX(t, shown->GetTransform().localPosition.x, kSlideSeconds)
        .SetUnscaled()
        .OnComplete([keep, back] {
            if (auto* b = keep.Get())
                engine::Tween::MoveLocalX(b->GetTransform(), back, kSlideSeconds)
                    .SetDelay(kShownSeconds)
                    .SetUnscaled();
        });
}

}  // namespace game
