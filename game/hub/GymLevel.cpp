#include "game/hub/GymLevel.h"

#include <cfenv>
#include <cmath>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/combat/Boss.h"
#include "game/combat/CharacterManager.h"
#include "game/combat/Player.h"
#include "game/combat/WaveManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/save/Database.h"
#include "game/core/ui/Context.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"

namespace game {

void GymLevel::ApplyStats(const PramConfig& params, int level, GameData::PlayerData& stats) {
    const double bonus = GameManager::GetLevelBonus(level);
    stats.health = bonus * params.playerHeathParamConfig.PlayerCurve(level);
    stats.damage = bonus * params.playerDmgParamConfig.PlayerCurve(level);
    stats.income = GameManager::GetIncomeLevelBonus(level) * params.playerCoinParamConfig.PlayerCurve(level);
    stats.healPerSecond = bonus * params.playerAutoHealParamConfig.PlayerCurve(level) * 0.5;
    stats.criticalChance = CriticalChance(params.criticalChanceParamConfig, level);
}

float GymLevel::CriticalChance(const Param& p, int level) {
    const double exponent = std::pow(static_cast<double>(p.constantA), static_cast<double>(level));
    const double chance = 100.0 - std::pow(static_cast<double>(p.constantBase), exponent);
    // nearbyint rounds halves to even in the default rounding mode.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(chance * 100.0) / 100.0;
    std::fesetround(saved);
    return static_cast<float>(rounded);
}

void GymLevel::Awake() {
    QVBehaviour::Awake();
    if (auto* b = GetGameObject().GetComponent<engine::Button>())
        b->onClick.AddListener<GymLevel>(this, &GymLevel::Upgrade);
}

void GymLevel::OnEnable() {
    _isDelayTut = false;
    HideTextBonus();
    if (auto* gm = Gm()) SetInfor(gm->data.weapon.currentLevel);
}

double GymLevel::Price(int currentLevel) {
    auto* gm = Gm();
    return gm ? gm->GetUpgradePrice(currentLevel) : 0;
}

void GymLevel::SetInfor(int currentLevel) {
    if (auto* l = moneyReq.Get()) l->SetText(Context::CompactString(Price(currentLevel)));
    if (auto* l = level.Get()) l->SetText("LV" + std::to_string(currentLevel));
    CheckCanActiveButton();
}

void GymLevel::CheckCanActiveButton() {
    auto* gm = Gm();
    if (!gm) return;
    const double price = Price(gm->data.weapon.currentLevel);
    const bool affordable = gm->data.user.money >= price;
    if (auto* icon = cannotUpgradeIcon.Get()) icon->SetActive(price > gm->data.user.money);
    if (auto* b = _qvButton.Get()) b->interactable = affordable;
    if (auto* a = arrow.Get()) a->SetEnabled(affordable);
    if (auto* hand = handTutorial.Get())
        hand->SetActive(affordable && gm->data.weapon.currentLevel < kHandLevelLimit);
}

void GymLevel::CheckTutorialShow() {
    auto* gm = Gm();
    if (gm && gm->data.user.money >= Price(gm->data.weapon.currentLevel) && !_isDelayTut) SetTutorial();
}

void GymLevel::SetTutorial() {
    auto* gm = Gm();
    if (!gm || gm->data.tutorialData.upgradePower) return;
    gm->data.tutorialData.upgradePower = true;
    if (auto* evm = Evm()) evm->OnTutorialUpgrade.Dispatch();
}

void GymLevel::Upgrade() {
    auto* gm = Gm();
    auto* cfg = Cfg();
    if (!gm || !cfg) return;
    const int previous = gm->data.weapon.currentLevel;
    if (!gm->SpendMoney(Price(previous))) return;
    _isDelayTut = true;
    StartCoroutine(TutorialPause());
    if (auto* fx = effect.Get()) {
        fx->Stop();
        fx->Play();
    }
    AudioAssistant::Shot(TypeSound::powerUpgrade);
    const int next = previous + 1;
    gm->data.weapon.currentLevel = next;
    if (next % kBonusStep == 0) ShowBonus();
    ApplyStats(cfg->pramConfig, next, gm->data.playerData);
    if (auto* l = moneyReq.Get()) l->SetText(Context::CompactString(Price(next)));
    if (auto* l = level.Get()) l->SetText("LV" + std::to_string(next));
    if (InterstitialAllowed()) ShowInterstitial();
    Database::SaveData(GetEngine(), gm->data);
    CheckCanActiveButton();
    if (auto* evm = Evm()) evm->OnUpdatePlayerInformation.Dispatch();
}

engine::Routine GymLevel::TutorialPause() {
    co_await engine::WaitForSeconds{kTutorialPauseSeconds};
    _isDelayTut = false;
    CheckTutorialShow();
}

bool GymLevel::InterstitialAllowed() {
    auto* gm = Gm();
    if (!gm || !GameManager::PowerLevelCappingCountdownFinished()) return false;
    if (gm->data.user.totalLv < 2 || gm->data.weapon.currentLevel < kInterstitialLevel) return false;
    if (gm->interShowing) return false;
    engine::GameObject* avatar = CharacterManager::GetCurrentPlayer();
    Player* player = avatar ? avatar->GetComponent<Player>() : nullptr;
    WaveManager* wm = WaveManager::Existing();
    Boss* boss = wm ? wm->boss.Get() : nullptr;
    return !(player && boss && player->target.Get() == static_cast<CharacterBase*>(boss));
}

void GymLevel::ShowInterstitial() {
    auto* gm = Gm();
    gm->data.user.lastClickPowerUpButton = GetEngine().Clock().Now();
    if (auto* ads = AdManager::Instance()) ads->ShowInterstitialAd(AdPlacement::tapToPowerUpButton, true);
}

void GymLevel::ShowBonus() {
    const float height =
        textTransHeight ? textTransHeight->GetTransform().GetPosition().y : GetTransform().GetPosition().y;
    for (int i = 0; i < kBonusTexts; ++i) {
        if (auto* fx = effectBonus[static_cast<size_t>(i)].Get()) {
            fx->Stop();
            fx->Play();
        }
        engine::Label* label = textBonus[static_cast<size_t>(i)].Get();
        if (!label) continue;
        engine::Transform& t = label->GetTransform();
        const glm::vec3 home = t.GetPosition();
        engine::Tween::KillTweensOf(*label);
        engine::Tween::KillTweensOf(t);
        label->GetGameObject().SetActive(true);
        label->SetAlpha(1);
        engine::Ref<engine::Label> ref(label);
        engine::Tween::MoveY(t, height, 1.0f).SetUnscaled().OnComplete([ref, home] {
            engine::Label* l = ref.Get();
            if (!l) return;
            engine::Tween::Fade(*l, 0.0f, 0.25f).SetUnscaled().OnComplete([ref, home] {
                if (engine::Label* done = ref.Get()) {
                    done->GetTransform().SetPosition(home);
                    done->GetGameObject().SetActive(false);
                }
            });
        });
    }
}

void GymLevel::HideTextBonus() {
    for (auto& label : textBonus)
        if (auto* l = label.Get()) l->GetGameObject().SetActive(false);
}

}  // namespace game
