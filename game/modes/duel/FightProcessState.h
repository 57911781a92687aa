// One step of the tournament's win-streak ladder: claimed, claimable once the best streak reaches
// it, or still ahead; its reward is coins, or gems on the fifth step.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class PopupFightTourament;

class FightProcessState : public QVBehaviour {
public:
    int index = 0;
    engine::Ref<engine::GameObject> complete;
    engine::Ref<engine::Label> moneyReward;
    engine::Ref<engine::Label> indexText;
    engine::Ref<engine::GameObject> moneyIcon, gemIcon;
    engine::Ref<engine::GameObject> bgBottomNotComplete;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> claimble;
    engine::Ref<PopupFightTourament> popupFightTour;

    int CurrentIndex() const { return _currentIndex; }
    void SetStatus(int state);
    void Claim();

protected:
    // The claim button is wired once the template has set it.
    void Start() override;
    void OnDestroy() override;

private:
    int _currentIndex = 1;
};

}  // namespace game
