// The pet shop: a row per configured pet (bought with gems, or won on the wheel or by the
// seven-day login), and an information panel of the chosen row's pet: its name, picture, attack,
// attack speed and skill. Choosing a row previews its pet on the hub's pet stage.
#pragma once

#include <string>
#include <vector>

#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class PetUI;

class PopupPetsShop : public TypedPanel<PopupPetsShop, UiPanelType::PopupPetsShop> {
public:
    engine::Template petItemTemplate;
    engine::Ref<engine::GameObject> petTrans;
    std::vector<engine::Ref<PetUI>> listPetUI;
    engine::Ref<engine::GameObject> handTut;
    engine::Ref<engine::Label> petName;
    engine::Ref<engine::Label> petAtk;
    engine::Ref<engine::Label> petAtkSpeed;
    engine::Ref<engine::Label> petSkillDes;
    engine::Ref<engine::Label> petSkillCooldown;
    engine::Ref<engine::GameObject> noneSkill;
    engine::Ref<engine::GameObject> coolDownText;
    engine::Ref<engine::Image> petIcon;
    engine::Ref<engine::ParticleEmitter> unlockPetsEffect;
    engine::Ref<engine::Button> btnBack;

    // The attack the panel shows for a pet of `atk` percent at the avatar's damage.
    static std::string AttackText(double damage, int atk);
    // The icon's scale for a pet: 3 for pets 6 and 7, 1.55 for 2 and 3, else 1.
    static float IconScale(int index);

    void ButtonBack();
    void ShowTutClose();
    void ShowConfetti();
    void LoadCurrentPetInfor(int index);
    void Close() override;
    void OnDisappear() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

protected:
    void Init() override;

private:
    void LoadRows();
};

}  // namespace game
