#include "game/hub/PopupPetsShop.h"

#include <cmath>
#include <sstream>

#include "game/combat/CharacterManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/ui/Context.h"
#include "game/hub/PetUI.h"
#include "game/hud/PlayScreen.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (auto* g = go.Get()) g->SetActive(shown);
}

void ShowHomeButtons(bool show) {
    if (auto* hud = PlayScreen::Instance()) hud->ShowButtonHome(show, false);
}

// Plain decimal text, "." whatever the locale: 1.5 → "1.5", 1 → "1".
std::string Plain(double value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

}  // namespace

std::string PopupPetsShop::AttackText(double damage, int atk) {
    return Context::CompactString(std::ceil(damage * atk / 100.0));
}

float PopupPetsShop::IconScale(int index) {
    if (index == 6 || index == 7) return 3.0f;
    if (index == 2 || index == 3) return 1.55f;
    return 1.0f;
}

void PopupPetsShop::Init() {
    ShowHomeButtons(false);
    if (auto* evm = Evm()) evm->OnShowPopup.Dispatch(false);
    if (auto* cm = CharacterManager::Existing()) cm->ShowPet();
    LoadRows();
    auto* gm = Gm();
    LoadCurrentPetInfor(gm ? gm->data.petData.currentPetsIndex : -1);
}

void PopupPetsShop::LoadRows() {
    auto* cfg = Cfg();
    if (!cfg) return;
    const auto& pets = cfg->petConfig;
    if (listPetUI.empty())
        for (size_t i = 0; i < pets.size(); ++i) {
            engine::GameObject* row = GetEngine().Instantiate(petItemTemplate, petTrans.Get());
            row->SetName("Pet" + std::to_string(i));
            listPetUI.emplace_back(row->GetComponent<PetUI>());
        }
    for (size_t i = 0; i < listPetUI.size() && i < pets.size(); ++i)
        if (PetUI* row = listPetUI[i].Get()) row->LoadInfor(pets[i], this);
}

void PopupPetsShop::LoadCurrentPetInfor(int index) {
    auto* cfg = Cfg();
    auto* gm = Gm();
    if (!cfg || !gm || cfg->petConfig.empty()) return;
    const auto& pets = cfg->petConfig;
    const PetConfig& pet = pets[index >= 0 && index < static_cast<int>(pets.size()) ? index : 0];
    if (auto* l = petName.Get()) l->SetText(pet.petName);
    if (auto* i = petIcon.Get()) i->GetTransform().localScale = glm::vec3(IconScale(pet.index));
    if (auto* l = petAtk.Get()) l->SetText(AttackText(gm->data.playerData.damage, pet.atk));
    if (auto* l = petAtkSpeed.Get()) l->SetText(Plain(pet.dps));
    SetShown(noneSkill, !pet.hasSkill);
    SetShown(coolDownText, pet.hasSkill);
    if (auto* l = petSkillDes.Get()) {
        l->GetGameObject().SetActive(pet.hasSkill);
        l->SetText(pet.skill);
    }
    if (auto* l = petSkillCooldown.Get()) {
        l->GetGameObject().SetActive(pet.hasSkill);
        l->SetText(std::to_string(pet.skillCooldown));
    }
}

void PopupPetsShop::ShowTutClose() {
    auto* gm = Gm();
    if (!gm) return;
    LoadCurrentPetInfor(gm->data.petData.currentPetsIndex);
    if (gm->data.petData.petUnlock.size() <= 1) SetShown(handTut, true);
}

void PopupPetsShop::ShowConfetti() {
    if (auto* fx = unlockPetsEffect.Get()) {
        fx->Stop(true);
        fx->Play();
    }
}

void PopupPetsShop::ButtonBack() {
    ShowHomeButtons(true);
    Close();
}

void PopupPetsShop::Close() {
    TypedPanel::Close();
    if (auto* ads = AdManager::Instance()) ads->ShowInterstitialAd(AdPlacement::exitPetShop, false);
    if (auto* evm = EventGlobalManager::Existing()) evm->OnShowPopup.Dispatch(true);
    auto* gm = Gm();
    if (!gm) return;
    gm->playerCanMove = true;
    if (auto* cm = CharacterManager::Existing()) {
        int chosen = gm->data.petData.currentPetsIndex;
        if (chosen >= 0) {
            cm->UpdatePet(chosen);
        } else if (auto* shown = cm->currentPets.Get()) {
            GetEngine().Destroy(shown);
            cm->currentPets = {};
        }
        cm->EndShow();
    }
    gm->currentPetView = gm->data.petData.currentPetsIndex;
}

void PopupPetsShop::OnDisappear() {
    TypedPanel::OnDisappear();
    ShowHomeButtons(true);
}

void PopupPetsShop::RegisterEvent() {
    if (auto* b = btnBack.Get()) b->onClick.AddListener(this, &PopupPetsShop::ButtonBack);
}

void PopupPetsShop::UnregisterEvent() {
    if (auto* b = btnBack.Get()) b->onClick.RemoveListener(this, &PopupPetsShop::ButtonBack);
}

}  // namespace game
