/*
 * Takes a hub chest from marker to payout and back. A one-second tick redraws the marker or
 * countdown, the trigger shows or hides the open button, and the claim event pays, saves and sets
 * the Open clip going. That clip's SpawnMoney event starts the coin spray and the timer that
 * closes the chest, while isOpening holds off the redraws in between.
 */
#include "game/hub/Chest.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/analytics/AnalyticEvent.h"
#include "game/core/analytics/AnalyticManager.h"
#include "game/core/analytics/AnalyticParam.h"
#include "game/core/analytics/AnalyticValue.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/save/Database.h"
#include "game/core/utils/Utils.h"
#include "game/hub/Coin.h"
#include "game/hub/FeatureClock.h"
#include "game/hub/SafeHouseTutorial.h"

namespace game {

int Chest::GetRemainCoinChestTime() {
    auto* gm = GameManager::Existing();
    auto* cfg = ConfigManager::Instance();
    if (!gm || !cfg) return 0;
    return RemainingSeconds(cfg->gameCfg.extraFeatureConfig.freeCoinChess, gm->data.user.lastRewardCoinChess);
}

int Chest::GetRemainDiamondChestTime() {
    auto* gm = GameManager::Existing();
    auto* cfg = ConfigManager::Instance();
    if (!gm || !cfg) return 0;
    return RemainingSeconds(cfg->gameCfg.extraFeatureConfig.freeDiamondChess,
                            gm->data.user.lastRewardDiamondChess);
}

void Chest::Awake() {
    OnAnimationEvent("SpawnMoney", [this](const engine::AnimationEvent&) { StartCoroutine(SpawnMoney()); });
}

void Chest::Start() {
    if (auto* fx = openEffect.Get()) fx->Stop();
    if (!animator) animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    Refresh();
    if (auto* evm = Evm()) {
        evm->OnEverySecondTick.Add(this, &Chest::Refresh);
        evm->OnClaimChest.Add(this, &Chest::Claim);
    }
}

void Chest::OnDestroy() {
    if (auto* evm = EventGlobalManager::Existing()) {
        evm->OnEverySecondTick.Remove(this, &Chest::Refresh);
        evm->OnClaimChest.Remove(this, &Chest::Claim);
    }
}

void Chest::Refresh() {
    if (isOpening) return;
    int remaining = rewardType == RewardType::Gem ? GetRemainDiamondChestTime() : GetRemainCoinChestTime();
    // Zero still counts as cooling, so the marker appears only once the value drops below it. The
    // 0 returned without a manager or config therefore keeps the marker hidden.
    bool cooling = remaining >= 0;
    if (auto* label = timeLeft.Get()) {
        label->SetText(Utils::ToTimeFormat(remaining));
        label->GetGameObject().SetActive(cooling);
    }
    if (auto* icon = iconLocation.Get()) icon->SetActive(!cooling);
}

void Chest::OnTriggerEnter(engine::Collider& other) {
    if (!other.GetGameObject().CompareTag("Player")) return;
    // Kept when the player leaves the trigger, so coins sprayed afterwards still have a target.
    des = engine::Ref<engine::GameObject>(&other.GetGameObject());
    if (auto* evm = Evm()) evm->OnShowChestButton.Dispatch(Kind(), true);
}

void Chest::OnTriggerExit(engine::Collider& other) {
    if (!other.GetGameObject().CompareTag("Player")) return;
    if (auto* evm = Evm()) evm->OnShowChestButton.Dispatch(0, false);
}

// Every chest that hears the claim hides its marker and countdown, but only the one whose type
// matches kind opens. The other gets its own display back at the next Refresh.
void Chest::Claim(int kind) {
    if (auto* icon = iconLocation.Get()) icon->SetActive(false);
    if (auto* label = timeLeft.Get()) label->GetGameObject().SetActive(false);
    auto* gm = Gm();
    if (!gm || (kind == 0) != (rewardType == RewardType::Coin)) return;
    bool& tutorialDone =
        kind == 0 ? gm->data.tutorialData.rewardChestCoin : gm->data.tutorialData.rewardChestDiamond;
    if (!tutorialDone) {
        AnalyticManager::LogEvent(
            AnalyticEvent::TutorialDone, AnalyticParam::name,
            kind == 0 ? AnalyticValue::TutorialChestCoin : AnalyticValue::TutorialChestGem);
        tutorialDone = true;
        SafeHouseTutorial::CheckTutSafeHouse();
    }
    isOpening = true;
    Pay();
    Database::SaveData();
    if (auto* a = animator.Get()) {
        a->SetBool("Open", true);
        a->SetBool("Close", false);
    } else {
        // Without an animator no clip event arrives, so the spray starts here. It has to run
        // either way, because it schedules CloseChest, the one place that clears isOpening.
        StartCoroutine(SpawnMoney());
    }
}

// The gem chest pays the stored amount, then raises it for next time: 10 stored pays 10 and leaves
// 15. The coin chest pays ten times the income, rounded up: 2.34 gives 23.4 and pays 24.
void Chest::Pay() {
    auto* gm = Gm();
    if (!gm) return;
    if (rewardType != RewardType::Coin) {
        moneyReward = gm->data.user.gemInChest;
        gm->data.user.gemInChest += kGemStep;
        gm->AddGem(static_cast<int>(moneyReward));
    } else {
        moneyReward = std::ceil(gm->data.playerData.income * 10);
        gm->AddMoney(moneyReward);
    }
}

engine::Routine Chest::SpawnMoney() {
    AudioAssistant::Shot(TypeSound::OpenGold);
    // The defaults give 1 + 0.1 * 20 = 3 s, whatever the size of the payout.
    float openSeconds = 1 + sequence * static_cast<float>(moneyNumber);
    engine::Tween::DelayedCall(*this, openSeconds, [this] { CloseChest(); });
    if (auto* fx = openEffect.Get()) fx->Play();
    // One coin for each unit of reward up to moneyNumber: a reward of 3 sprays 3, and 500 sprays
    // 20. Taking the minimum as double keeps a huge reward from overflowing the int.
    int coins = static_cast<int>(std::min<double>(moneyReward, moneyNumber));
    _sprayed = 0;
    for (int i = 0; i < coins; ++i) {
        SprayCoin();
        // Waits follow coins 0, 4, 8 and so on, so the first flies alone and the rest go in fours.
        // Twenty coins take five waits, 0.5 s, which ends well before the chest closes.
        if (i % kBurst == 0 && i + 1 < coins) co_await engine::WaitForSeconds{sequence};
    }
}

void Chest::SprayCoin() {
    engine::GameObject* spawn = moneySpawn.Get();
    glm::vec3 at = spawn ? spawn->GetTransform().GetPosition() : GetTransform().GetPosition();
    engine::GameObject* go = GetEngine().Instantiate(moneyTemplates);
    go->GetTransform().SetPosition(at);
    _sprayed += 1;
    auto* coin = go->GetComponent<Coin>();
    if (!coin) return;
    coin->des = des;
    coin->done = false;
    // The chest has credited the whole payout: its coins only fly.
    coin->moneyReward = 0;
    auto& rng = GetEngine().Rng();
    float x = rng.Range(-force, force);
    float z = rng.Range(-force, force);
    coin->ShootUp({x, kCoinLaunchUp, z});
}

void Chest::CloseChest() {
    if (auto* a = animator.Get()) {
        a->SetBool("Close", true);
        a->SetBool("Open", false);
    }
    isOpening = false;
    if (auto* fx = openEffect.Get()) fx->Stop();
}

}  // namespace game
