// Opens the online reward without moving the avatar; its timer counts down to the next gift and
// reads "Claim" with the badge once it is ready.
#pragma once

#include "engine/ui/Label.h"
#include "game/hud/ShortcutButton.h"

namespace game {

class OnlineRewardButton : public ShortcutButton {
public:
    engine::Ref<engine::Label> timer;

    void OpenPopup() override;

protected:
    bool BadgeDue() override;
    void RefreshMore() override;
};

}  // namespace game
