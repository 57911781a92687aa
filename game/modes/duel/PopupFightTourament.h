// The fight tournament: the day's three free fights (more behind an ad), the win streak and its
// five-step reward ladder, the rank and points, and the way into matchmaking.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class FightProcessState;

class PopupFightTourament : public TypedPanel<PopupFightTourament, UiPanelType::PopupFightTourament> {
public:
    static constexpr int fightMaxOneDay = 3;

    std::vector<engine::Ref<FightProcessState>> process;
    engine::Ref<engine::Label> moneyReward;
    engine::Ref<engine::Label> point;
    engine::Ref<engine::GameObject> fightButton;
    engine::Ref<engine::Label> reward;
    engine::Ref<engine::Label> fightNum;
    engine::Ref<engine::Label> winStreak;
    engine::Ref<engine::Label> rank;
    engine::Ref<engine::GameObject> adIcon;
    engine::Ref<engine::GameObject> shinyAd;
    engine::Ref<engine::Button> btnFindMatch;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnLeaderboard;

    // The ladder's step indices; step index i is shown as step i + 1.
    static const std::vector<int>& ListIndexReward();

    void Close() override;
    void BackButtonClick();
    void FindMatchButtonClick();
    void GoToFight();
    void ShowLeaderBoard();
    void UpdateFindMatchButton();
    void CheckProcess();
    void RegisterEvent() override;
    void UnregisterEvent() override;

    static int GetCurrentFightNumToDay();
    static bool HaveReward();
    static bool IsResetFightTourNum();
    static int64_t GetRemainTimeToReset();

protected:
    void Init() override;
};

}  // namespace game
