// The heads-up display over the hub and every stage: laid out for the scene it is shown in, it
// spawns the avatar, starts the scene's music and passes the game's signals to its widgets (the
// stats, the counters and reward bursts, the boss button, the stage-won banner that advances the
// level, the hub's fight and date buttons and the way back to the hub).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class ExpClaim;
class QVButton;
class GemClaimFx;
class MoneyClaimFx;

class PlayScreen : public TypedPanel<PlayScreen, UiPanelType::PlayScreen> {
public:
    static constexpr int kNpcCooldownSeconds = 900;
    static constexpr double kOfferAdsSeconds = 180;
    static constexpr int kClaimIcons = 10;
    static constexpr float kClaimInterval = 0.05f;
    static constexpr float kBossButtonDelay = 3.6f;
    static constexpr float kBossWarningSeconds = 1.2f;

    engine::Ref<ExpClaim> expClaim;
    engine::Ref<MoneyClaimFx> moneyClaimFx;
    engine::Ref<GemClaimFx> gemClaimFx;
    engine::Ref<engine::GameObject> joystick;
    engine::Ref<engine::GameObject> moveTut;
    engine::Ref<engine::GameObject> winText;
    engine::Ref<engine::GameObject> warningText;
    engine::Ref<engine::GameObject> infor;
    engine::Ref<engine::GameObject> emojiButton;
    engine::Ref<engine::GameObject> skill;
    engine::Ref<engine::GameObject> gymLevel;
    engine::Ref<engine::GameObject> gymItemView;
    engine::Ref<engine::GameObject> homeButton;
    engine::Ref<engine::GameObject> btnRename;
    engine::Ref<engine::GameObject> btnSetting;
    engine::Ref<engine::GameObject> buttonX2Speed;
    engine::Ref<engine::GameObject> buttonX2Power;
    engine::Ref<engine::GameObject> buttonBoss;
    engine::Ref<engine::GameObject> autoSkillButton;
    engine::Ref<engine::GameObject> buttonSkillPreview;
    engine::Ref<engine::GameObject> buttonOpenChess;
    engine::Ref<engine::GameObject> backToHomeButton;
    engine::Ref<engine::GameObject> pvpInteractButton;
    engine::Ref<engine::GameObject> pvpInteractButtonAd;
    engine::Ref<engine::GameObject> girlInteractButton;
    engine::Ref<engine::GameObject> girlInteractButtonAd;
    engine::Ref<engine::GameObject> bottom;
    engine::Ref<engine::Label> health;
    engine::Ref<engine::Label> damage;
    engine::Ref<engine::Label> critChance;
    engine::Ref<engine::Label> recovery;
    engine::Ref<engine::Label> coinReward;
    engine::Ref<engine::Label> gemReward;
    engine::Ref<engine::Label> renameText;
    engine::Ref<engine::GameObject> gemRewardIcon;
    engine::Ref<engine::GameObject> coinRewardIcon;
    engine::Ref<engine::Label> challenge;
    engine::Ref<engine::Label> date;
    std::vector<engine::Ref<QVButton>> _groupButtonHome;  // the hub shortcut buttons

    engine::Tween buttonBossTween;
    engine::Tween x2PowerTutTween;
    int timeDisableButtonChallenge = 0;

    // Sends OnStartGame, then shows the panel.
    static PlayScreen* Show();
    static bool ShowOfferAds();
    static int GetRemainFightNPC();
    static int GetRemainDateNPC();
    double TimeShowAdsOffer() const;

    void ShowButtonHome(bool show, bool instant);
    void CheckScene();
    void CheckScene(bool active);
    void CheckButtonState();
    void OnCamTutorial(int disableSeconds);

    // Bound to the panel's buttons.
    void BackToHome();
    void BossButton();
    void GoToFightAd();
    void GoToFight();
    void GoToDateAd();
    void GoToDate();
    void Rename();
    void ShowSetting();
    void ShowSkillPreview();

    // Signal handlers.
    void Win();
    void UpdatePlayerInformation();
    void UpdateIncomeInFarm();
    void ClaimMoney(double value, engine::Transform* spawn);
    void ClaimGem(int value, engine::Transform* spawn);
    void ClaimGem3D(int value, glm::vec3 position);
    void SetInteractSkillButton(int skillType);
    void ShowWarningBoss();
    void OnEverySecondTick();
    void SetFightButtonState(bool active);
    void SetDateButtonState(bool active);
    void ShowButtonOpenChess(int type, bool active);
    void SetActiveBottom(bool active);
    void CheckShowBossButton();
    void SetTextButtonChangeName();

    void RegisterEvent() override;
    void UnregisterEvent() override;

    // The whole-second cooldown left of an NPC visit stamped at `last`.
    static int RemainOf(const engine::DateTime& last);

protected:
    void Init() override;

private:
    struct Bound {
        engine::Ref<engine::GameObject> control;
        void (PlayScreen::*press)();
    };
    std::vector<Bound> Controls() const;
    void CheckFightNPCState();
    void CheckGirlNPCState();
    void LayOutHub();
    void LayOutStage();
    // The offer or the rating popup for a player who came back to the hub a few times.
    void OfferInHub();
    engine::Routine WarningBoss();
};

}  // namespace game
