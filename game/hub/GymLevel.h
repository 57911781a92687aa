// The stage HUD's power button: a tap spends coins on one more power level and rewrites the
// avatar's five stats from the configured curves.
#pragma once

#include <array>

#include "engine/core/Routine.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Label.h"
#include "game/core/config/PramConfig.h"
#include "game/core/framework/QVBehaviour.h"
#include "game/core/save/GameData.h"
#include "game/core/ui/QVButton.h"
#include "game/core/ui/ScaleUI.h"

namespace game {

class GymLevel : public QVBehaviour {
public:
    static constexpr int kHandLevelLimit = 80;
    static constexpr int kInterstitialLevel = 80;
    static constexpr int kBonusStep = 50;
    static constexpr float kTutorialPauseSeconds = 20.0f;
    static constexpr int kBonusTexts = 4;

    engine::Ref<QVButton> _qvButton;
    engine::Ref<engine::Label> level;
    engine::Ref<engine::Label> moneyReq;
    engine::Ref<engine::GameObject> handTutorial;
    engine::Ref<engine::GameObject> cannotUpgradeIcon;
    engine::Ref<ScaleUI> arrow;
    engine::Ref<engine::ParticleEmitter> effect;
    std::array<engine::Ref<engine::ParticleEmitter>, kBonusTexts> effectBonus;
    std::array<engine::Ref<engine::Label>, kBonusTexts> textBonus;
    engine::Ref<engine::GameObject> textTransHeight;

    // The five stats of power level L, written into `stats` in the order the purchase writes them.
    static void ApplyStats(const PramConfig& params, int level, GameData::PlayerData& stats);
    // 100 − base^(a^L) in double, rounded to two decimals with halves to even.
    static float CriticalChance(const Param& p, int level);

    void SetInfor(int currentLevel);
    void CheckCanActiveButton();
    void CheckTutorialShow();
    void SetTutorial();
    void Upgrade();
    void ShowBonus();
    void HideTextBonus();
    bool DelayingTutorial() const { return _isDelayTut; }

protected:
    // A tap on the button this widget sits on buys the level.
    void Awake() override;
    void OnEnable() override;

private:
    double Price(int currentLevel);
    bool InterstitialAllowed();
    void ShowInterstitial();
    engine::Routine TutorialPause();

    bool _isDelayTut = false;
};

}  // namespace game
