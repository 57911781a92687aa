/*
 * Drives one shop row from its pet config through the states of not bought, owned and in use.
 * LoadInfor fills the row and subscribes it to OnChangePet; a purchase records the pet and goes on
 * to SelectPet, which saves and raises that event so that the subscribed rows recompute their
 * state. The pet in use (currentPetsIndex) and the pet being looked at (currentPetView) are kept
 * apart in the shared GameManager, so an unowned pet can be previewed without being equipped.
 */
#include "game/hub/PetUI.h"

#include "engine/ui/Button.h"
#include "game/combat/CharacterManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/analytics/AnalyticEvent.h"
#include "game/core/analytics/AnalyticManager.h"
#include "game/core/analytics/AnalyticParam.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/save/Database.h"
#include "game/hub/PopupPetsShop.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (auto* g = go.Get()) g->SetActive(shown);
}

}  // namespace

void PetUI::LoadInfor(const PetConfig& config, PopupPetsShop* shop) {
    if (auto* evm = Evm()) evm->OnChangePet.Add(this, &PetUI::OnChangePet);
    // The button listeners are added once per row, while the event above is subscribed at each
    // load because OnDisable drops it.
    if (!_bound) {
        _bound = true;
        if (auto* row = selectButton.Get()) row->onClick.AddListener(this, &PetUI::SelectRow);
        if (auto* buy = buyByGem ? buyByGem->GetComponent<engine::Button>() : nullptr)
            buy->onClick.AddListener(this, &PetUI::UnlockPet);
    }
    _popupPetsShop = engine::Ref<PopupPetsShop>(shop);
    congfig = config;
    if (auto* i = icon.Get()) {
        float scale = PopupPetsShop::IconScale(config.index);
        if (scale != 1) i->GetTransform().localScale = glm::vec3(scale);
    }
    if (auto* l = petLabel.Get()) l->SetText(config.petName);
    if (auto* l = gemRequire.Get()) l->SetText(std::to_string(config.gemRequire));
    auto* gm = Gm();
    if (gm && gm->data.petData.currentPetsIndex == config.index) {
        gm->currentPetView = config.index;
        SetStatus(Status::Selected);
    } else {
        SetStatus(StatusByOwnership());
    }
}

PetUI::Status PetUI::StatusByOwnership() const {
    auto* gm = GameManager::Existing();
    return gm && gm->CheckPetUnlock(congfig.index) ? Status::Claimable : Status::NotBuy;
}

void PetUI::SetStatus(Status status) {
    _status = status;
    SetShown(selected, status == Status::Selected);
    SetShown(claim, status == Status::Selected);
    // A row that is owned or priced in gems is finished here. NotBuy with UseGem shows the gem
    // button, while NotBuy with LuckyWheel goes on to the hint text below.
    if (status != Status::NotBuy || congfig.claimType == ClaimType::UseGem) {
        SetShown(buyByAds, false);
        SetShown(buyByGem, status == Status::NotBuy);
        return;
    }
    SetShown(buyByAds, true);
    SetShown(buyByGem, false);
    if (auto* l = notClaimByGem.Get())
        l->SetText(congfig.claimType == ClaimType::LuckyWheel ? "CAN CLAIM BY LUCKYWHEEL"
                                                              : "CAN CLAIM BY LOGIN 7 DAY");
}

void PetUI::UnlockPet() {
    auto* gm = Gm();
    if (!gm || _status != Status::NotBuy) return;
    // A refused payment leaves before anything is logged, shown or granted.
    if (congfig.claimType == ClaimType::UseGem && !gm->SpendGem(congfig.gemRequire)) return;
    AnalyticManager::LogEvent(AnalyticEvent::BuyPet, AnalyticParam::name, congfig.petName);
    AudioAssistant::Shot(TypeSound::UnlockNewPet);
    SetShown(buyByGem, false);
    if (auto* shop = _popupPetsShop.Get()) shop->ShowConfetti();
    // The pet has to be recorded before SelectPet runs, since that checks ownership to choose
    // between equipping and previewing.
    gm->data.petData.petUnlock.push_back(congfig.index);
    SelectPet(true);
}

void PetUI::SelectPet(bool newUnlock) {
    auto* gm = Gm();
    // A second click on the row in view does nothing. newUnlock gets past this, because a pet
    // bought while already in view would otherwise be neither equipped nor saved.
    if (!gm || (gm->currentPetView == congfig.index && !newUnlock)) return;
    SetShown(claim, true);
    gm->currentPetView = congfig.index;
    auto* cm = CharacterManager::Existing();
    if (gm->CheckPetUnlock(congfig.index)) {
        GetEngine().GetLog().Info("Select");
        gm->data.petData.currentPetsIndex = congfig.index;
        SetStatus(Status::Selected);
        if (cm) cm->UpdatePet(congfig.index);
        // The purchase and the choice are stored together.
        Database::SaveData();
    } else if (cm) {
        cm->UpdatePetView(congfig.index);
    }
    // Both pet indices must be up to date by now, because the rows read them in OnChangePet.
    if (auto* evm = Evm()) evm->OnChangePet.Dispatch();
    if (auto* shop = _popupPetsShop.Get()) shop->LoadCurrentPetInfor(congfig.index);
}

void PetUI::OnChangePet() {
    auto* gm = Gm();
    if (!gm) return;
    SetStatus(gm->data.petData.currentPetsIndex == congfig.index ? Status::Selected : StatusByOwnership());
    // Has to follow SetStatus, which ties this object to the pet in use; here it follows the pet
    // in view. With pet 2 in use and pet 5 in view, row 2 stays Selected but hides it, and row 5
    // shows it.
    SetShown(claim, gm->currentPetView == congfig.index);
}

void PetUI::OnDisable() {
    if (auto* evm = EventGlobalManager::Existing()) evm->OnChangePet.Remove(this, &PetUI::OnChangePet);
}

}  // namespace game
