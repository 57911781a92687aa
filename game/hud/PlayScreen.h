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

class AutoSkill;
class BoostButton;
class ExpClaim;
class QVButton;
class SkillUI;
class GemClaimFx;
class MoneyClaimFx;
class MissionUI;

// The hub controls the hub tutorial points at, in the order of its steps.
enum class HubTutorialStep { ChestGem, ChestCoin, UpgradeWeapon, Gate };

class PlayScreen : public TypedPanel<PlayScreen, UiPanelType::PlayScreen> {
public:
    static constexpr int kNpcCooldownSeconds = 900;
    static constexpr double kOfferAdsSeconds = 180;
    static constexpr int kClaimIcons = 10;
    static constexpr float kClaimInterval = 0.05f;
    static constexpr float kBossButtonDelay = 3.6f;
    static constexpr float kBossWarningSeconds = 1.2f;
    static constexpr float kStageTutorialDelay = 2.5f;
    static constexpr float kHubTutorialDelay = 1.0f;
    static constexpr float kPetCardDelay = 2.5f;
    static constexpr int kSkillSlots = 5;
    static constexpr int kLastSkillUnlock = 9;
    static constexpr float kSkillCardGrow = 0.8f;
    static constexpr float kSkillCardReveal = 0.9f;
    static constexpr float kSkillCardHold = 0.75f;
    static constexpr float kSkillCardFlight = 0.5f;
    static constexpr float kPetCardGrow = 0.5f;
    static constexpr float kPetCardReveal = 0.3f;
    static constexpr float kPetCardHold = 1.75f;
    static constexpr float kPetCardAd = 2.25f;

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
    engine::Ref<MissionUI> missionUI;                     // the stage's mission widget
    // The hub tutorial's targets, set by RegisterHubTarget.
    engine::Ref<QVButton> _buttonChestGem;
    engine::Ref<QVButton> _buttonChestCoin;
    engine::Ref<QVButton> _buttonUpgradeWeapon;
    engine::Ref<QVButton> _buttonFightTournament;
    engine::Ref<QVButton> _buttonGate;
    // Tutorial covers (a highlighted control is lifted into one) and their pointing hands.
    engine::Ref<engine::GameObject> handTurorial;
    engine::Ref<engine::GameObject> backToHomeHandTurorial;
    engine::Ref<engine::GameObject> x2SpeedHandTurorial;
    engine::Ref<engine::GameObject> x2PowerHandTurorial;
    engine::Ref<engine::GameObject> skillTurorial;
    engine::Ref<engine::GameObject> autoSkillTurorial;
    engine::Ref<engine::GameObject> x2SpeedTurorial;
    engine::Ref<engine::GameObject> x2PowerTurorial;
    engine::Ref<engine::GameObject> backToHomeTurorial;
    engine::Ref<engine::GameObject> center;  // where the home button returns after its step
    engine::Ref<engine::GameObject> unlockSkill;
    engine::Ref<engine::GameObject> unlockPet;
    engine::Ref<engine::GameObject> notiNewSkillUnlock;
    std::vector<engine::Ref<SkillUI>> skillUI;  // one per skill slot

    engine::Tween buttonBossTween;
    engine::Tween x2PowerTutTween;
    int timeDisableButtonChallenge = 0;
    glm::vec3 _rootUnlockSkillImgTransform{0.0f};

    // Sends OnStartGame, then shows the panel.
    static PlayScreen* Show();
    static bool ShowOfferAds();
    static int GetRemainFightNPC();
    static int GetRemainDateNPC();
    double TimeShowAdsOffer() const;

    void ShowButtonHome(bool show, bool instant);
    // A hub control built for a hub tutorial step; its step can start only once it is here.
    void RegisterHubTarget(HubTutorialStep step, QVButton* button);
    void LoadActiveSkill();

    // Tutorials and unlocks.
    void HideButtonTut();
    // Starts the first unfinished hub step whose control exists; false when none starts.
    bool ShowTutSafeHouse();
    void CheckTutSafeHouse();
    void CheckToShowTut();
    void ShowAutoSkillTut();
    void ShowHandTurorial();
    void ShowSkillTut();
    void ShowBackToHomeTut();
    void ShowRenameTut();
    void ShowUnlockSkill();
    void ShowUnlockPet();
    void EndSkillTut(SkillUI& button);
    void EndAutoSkillTut(AutoSkill& toggle);
    // The first pet joins the player, once, and is saved at once.
    static void GrantFirstPet();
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
    // Shows the mission widget on a stage and loads its mission; hides it in the hub.
    void CheckMission(bool hub);
    // The offer or the rating popup for a player who came back to the hub a few times.
    void OfferInHub();
    engine::Routine WarningBoss();
    engine::Routine DelayForShowUnlockNewSkill();
    void CheckNewSkill();
    void FinishUnlockSkill(int slot);
    void RevealPet();
    void EndHandTurorial();
    void EndBackToHomeTut();

    bool _unlockingSkill = false;
};

}  // namespace game
