// The pet keeper: pulls the avatar close, opens the pet shop and shows the pet on the shop's spot.
#pragma once

#include "game/hub/HubStation.h"

namespace game {

class NPCPetShop : public HubStation {
public:
    NPCPetShop() {
        panel = UiPanelType::PopupPetsShop;
        reTriggerWindow = 0.5f;
        freezesAvatar = true;
        movesAvatar = true;
    }

protected:
    void AfterOpen(engine::Collider* other) override;
};

}  // namespace game
