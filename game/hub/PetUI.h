// One row of the pet shop: the pet's picture and price, or how it is won when gems cannot buy it;
// owned pets can be chosen, and choosing any row previews that pet on the stage.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/config/PetConfig.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class PopupPetsShop;

class PetUI : public QVBehaviour {
public:
    enum class Status { NotBuy = 0, Claimable = 1, Selected = 2 };

    PetConfig congfig;
    engine::Ref<engine::Button> selectButton;  // the row itself
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> petLabel;
    engine::Ref<engine::Label> gemRequire;
    engine::Ref<engine::Label> notClaimByGem;
    engine::Ref<engine::GameObject> selected;
    engine::Ref<engine::GameObject> claim;
    engine::Ref<engine::GameObject> buyByGem;
    engine::Ref<engine::GameObject> buyByAds;

    void LoadInfor(const PetConfig& config, PopupPetsShop* shop);
    void SetStatus(Status status);
    // Bound to the row's gem button.
    void UnlockPet();
    // Bound to the row (with false).
    void SelectPet(bool newUnlock);
    Status GetStatus() const { return _status; }

protected:
    void OnDisable() override;

private:
    void OnChangePet();
    void SelectRow() { SelectPet(false); }
    Status StatusByOwnership() const;

    engine::Ref<PopupPetsShop> _popupPetsShop;
    Status _status = Status::NotBuy;
    bool _bound = false;
};

}  // namespace game
