// The slap tournament's hub popup: the five-step ladder and the next opponent with its reward,
// difficulty and required levels. The hub's game time stops while it is open.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/ui/TypedPanel.h"
#include "game/modes/slap/SlapProcessState.h"

namespace game {

class PopupSlapTourament : public TypedPanel<PopupSlapTourament, UiPanelType::PopupSlapTourament> {
public:
    static constexpr int kSteps = 5;

    std::vector<engine::Ref<SlapProcessState>> process;
    engine::Ref<engine::Label> avatar;  // the next opponent's name in place of a picture
    engine::Ref<engine::Label> moneyReward;
    engine::Ref<engine::Button> fightButton;
    engine::Ref<engine::GameObject> avatarEnemy;
    engine::Ref<engine::GameObject> money;
    engine::Ref<engine::Label> reward;
    engine::Ref<engine::Label> diffcult;
    engine::Ref<engine::Label> lvRequire;
    engine::Ref<engine::Button> closeButton;

    static std::string RequireText(int level);

    void Close() override;
    void OnDisappear() override;
    void GoToSlapTourament() { Close(); }
    void CheckProcess();
    void LoadEnemyInfor();
    void RegisterEvent() override;
    void UnregisterEvent() override;

protected:
    void Init() override;

private:
    void ShowDetails(bool shown);
};

}  // namespace game
