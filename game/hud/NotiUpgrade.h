// The sliding notice "YOU CAN UPGRADE WEAPON" (or ARMOR): shown when the next weapon or armor tier
// is within the power level and the gems, and checked again every minute.
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class NotiUpgrade : public QVBehaviour {
public:
    static constexpr float kSlideSeconds = 0.6f;
    static constexpr float kShownSeconds = 3.6f;

    float timeToCheck = 60;
    engine::Ref<engine::GameObject> noti;
    engine::Ref<engine::GameObject> notiTrans;  // its local x is the banner's shown x
    engine::Ref<engine::Label> notiText;
    engine::Ref<engine::Image> icon;
    std::string armorText = "YOU CAN UPGRADE ARMOR";
    std::string weaponText = "YOU CAN UPGRADE WEAPON";
    std::string armorIcon;
    std::string weaponIcon;
    engine::Ref<engine::GameObject> notiIcon;

    void CheckNotiUpgrade();
    void CheckNoti();
    // A tier reached just now: its requirement equals the power level.
    bool CheckNotiWeaponUpgrade();
    bool CheckNotiArmorUpgrade();
    // A tier within reach: the power level is at least its requirement.
    bool CheckNotiWeapon();
    bool CheckNotiArmor();
    void ShowNoti(int index);
    void SetNotiWeaponText();
    void SetNotiArmorText();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    // -1: no next tier; 0: not within reach; 1: shown.
    int Check(bool armor, bool exactLevel);

    glm::vec3 _originNotiTrans{0.0f};
    bool _originKnown = false;
    float _timeCoolDown = 0;
};

}  // namespace game
