/*
 * Follows one mission at a time and turns its progress into labels, buttons and a gem payout. Init
 * calls LoadMission, which picks the config entry, and UpdateProcess then refreshes the counters,
 * both when a mission loads and on three game events. Claim works from the values UpdateProcess
 * last stored, pays them out and loads the next mission. The tutorial holds the time scale at 0
 * while _inTutorial is set, so the tweens here run on unscaled time.
 */
#include "game/hub/MissionUI.h"

#include "engine/tween/Tween.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/analytics/AnalyticEvent.h"
#include "game/core/analytics/AnalyticManager.h"
#include "game/core/analytics/AnalyticParam.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/haptics/QVVibrate.h"
#include "game/hub/MissionGoals.h"

namespace game {

void MissionUI::Start() {
    if (auto* evm = Evm()) {
        evm->OnKillEnemy.Add(this, &MissionUI::UpdateProcess);
        evm->OnEndUseSkill.Add(this, &MissionUI::UpdateProcess);
        evm->OnUpdatePlayerInformation.Add(this, &MissionUI::UpdateProcess);
    }
    if (auto* b = claimButton.Get()) b->onClick.AddListener<MissionUI>(this, &MissionUI::Claim);
}

void MissionUI::OnDestroy() {
    if (auto* evm = EventGlobalManager::Existing()) {
        evm->OnKillEnemy.Remove(this, &MissionUI::UpdateProcess);
        evm->OnEndUseSkill.Remove(this, &MissionUI::UpdateProcess);
        evm->OnUpdatePlayerInformation.Remove(this, &MissionUI::UpdateProcess);
    }
    // Time is restored only if this widget stopped it, so a pause set elsewhere stays in force.
    if (_inTutorial) GetEngine().SetTimeScale(1);
    _inTutorial = false;
}

// LoadMission can reach StartTutorial and stop the game at once. The slide to missionPos is
// therefore unscaled: it waits 1.5 s, then moves for 0.5 s.
void MissionUI::Init() {
    _originPos = GetTransform().GetPosition();
    LoadMission();
    if (auto* target = missionPos.Get())
        engine::Tween::Move(GetTransform(), target->GetTransform().GetPosition(), 0.5f)
            .SetDelay(1.5f)
            .SetUnscaled();
}

void MissionUI::LoadMission() {
    auto* gm = Gm();
    auto* cfg = ConfigManager::Instance();
    if (!gm || !cfg) return;
    const auto& list = cfg->gameCfg.extraFeatureConfig.achievmentConfig;
    if (list.empty()) return;
    // The count of finished missions wraps around the list: with 8 entries and 10 missions done,
    // 10 % 8 picks entry 2. The empty check above keeps the modulo from dividing by zero.
    _config = &list[static_cast<std::size_t>(gm->data.user.missionComplete) % list.size()];
    currentGoalIndex = _config->claimIndex();
    if (auto* t = missionName.Get()) t->SetText(_config->description);
    UpdateProcess();
}

// Also runs as an event handler, possibly before LoadMission has set _config, hence the early
// return.
void MissionUI::UpdateProcess() {
    auto* gm = Gm();
    if (!gm || !_config) return;
    _currentProcess = MissionGoals::Progress(_config->achievmentType, gm->data);
    _maxProcess = MissionGoals::MissionGoal(_config->achievmentType, currentGoalIndex);
    // Grows with the missions done, whatever their kind: after 3 missions the next one pays 5 * 3
    // + 5 = 20.
    _currentReward = MissionGoals::MissionReward(gm->data.user.missionComplete);
    const std::string reward = std::to_string(_currentReward);
    for (auto* label : {gemRewardClaimable.Get(), gemRewardNotClaimable.Get()})
        if (label) label->SetText(reward);
    // CanClaim compares the two fields stored above, so it has to come after them.
    bool met = CanClaim();
    if (auto* t = process.Get()) {
        t->SetText("(" + std::to_string(_currentProcess) + "/" + std::to_string(_maxProcess) + ")");
        t->color = met ? Met : Unmet;
    }
    if (auto* b = claimButton.Get()) b->GetGameObject().SetActive(met);
    if (auto* h = handTut.Get()) h->SetActive(met);
    if (auto* n = notClaimButton.Get()) n->SetActive(!met);
    // The tutorial stops the game to point at the claim, so it starts only when there is one.
    if (met && gm->data.weapon.currentLevel > 4 && !gm->data.tutorialData.mission &&
        GetGameObject().ActiveInHierarchy())
        StartTutorial();
}

// Remembers the current parent before moving the widget under tut, so that LeaveTutorial can put
// it back. The _inTutorial guard matters because UpdateProcess can call this again on later
// events, and a second pass would record tut as the parent.
void MissionUI::StartTutorial() {
    if (_inTutorial) return;
    _inTutorial = true;
    _originParent = engine::Ref<engine::GameObject>(GetTransform().GetParent());
    GetEngine().SetTimeScale(0);
    if (auto* h = handTut.Get()) h->SetActive(true);
    if (auto* t = tut.Get()) {
        t->SetActive(true);
        GetTransform().SetParent(t);
        GetTransform().SetAsFirstSibling();
    }
}

// Undoes StartTutorial without marking the tutorial as done. The widget returns as the last child
// of its old parent, not at its former position among the siblings.
void MissionUI::LeaveTutorial() {
    if (!_inTutorial) return;
    _inTutorial = false;
    GetEngine().SetTimeScale(1);
    if (auto* t = tut.Get()) t->SetActive(false);
    if (auto* parent = _originParent.Get()) {
        GetTransform().SetParent(parent);
        GetTransform().SetAsLastSibling();
    }
}

// Sets the saved flag that stops UpdateProcess from starting the tutorial again, then restores the
// scene through LeaveTutorial. Does nothing when no tutorial is running.
void MissionUI::EndTutorial() {
    auto* gm = Gm();
    if (!_inTutorial || !gm) return;
    if (auto* h = handTut.Get()) h->SetActive(false);
    AnalyticManager::LogEvent(AnalyticEvent::TutorialDone, AnalyticParam::name, "TutorialMission");
    gm->data.tutorialData.mission = true;
    LeaveTutorial();
}

void MissionUI::OnDisable() {
    LeaveTutorial();
}

void MissionUI::Claim() {
    auto* gm = Gm();
    if (!gm || !_config || !CanClaim()) return;
    // Comes before gm->Save() so that the tutorial flag is already set when the claim is saved.
    EndTutorial();
    // The gems and the reset counters are saved before the step is counted in the preferences,
    // so a quit in between never loses the reward.
    int reward = _currentReward;
    // The reward was copied first because any UpdateProcess after the increment below recomputes
    // _currentReward: a claim at 3 missions pays 20, while the field then moves on to 25.
    gm->data.user.skillUsed = 0;
    gm->data.user.enemyKilled = 0;
    gm->data.user.missionComplete += 1;
    gm->AddGem(reward);
    gm->Save();
    ClaimGem(reward, BurstGems, BurstInterval);
    // Raises the step of the entry just claimed, so its goal index is one higher when the list
    // comes round to it. LoadMission must follow, since it reads both the new mission count and
    // the stored claim index.
    _config->claimIndex(_config->claimIndex() + 1);
    LoadMission();
}

// Share i starts after i * interval: with 10 gems at 0.05 s the last one appears at 0.45 s. The
// weak reference lets a pending call do nothing once the widget is gone.
void MissionUI::ClaimGem(int value, int loops, float interval) {
    engine::Ref<MissionUI> self(this);
    std::vector<int> shares = MissionGoals::GemShares(value, loops);
    for (std::size_t i = 0; i < shares.size(); ++i) {
        int share = shares[i];
        engine::Tween::DelayedCall(*this, interval * static_cast<float>(i), [self, share] {
            if (auto* m = self.Get()) m->SpawnGem(share);
        }).SetUnscaled();
    }
}

void MissionUI::SpawnGem(int share) {
    (void)share;  // credited with the claim; the gems only show it arriving
    if (!gemClaimTemplates.build) return;
    engine::GameObject* gem = GetEngine().Instantiate(gemClaimTemplates, &GetGameObject());
    if (auto* from = spawn.Get()) gem->GetTransform().SetPosition(from->GetTransform().GetPosition());
    // Without a gemIcon the gem's target is its own position, so it stays put but still goes
    // through the landing steps.
    glm::vec3 to = gemIcon ? gemIcon->GetTransform().GetPosition() : gem->GetTransform().GetPosition();
    engine::Ref<engine::GameObject> icon(gem);
    engine::Ref<engine::GameObject> counter = gemIcon;
    engine::Tween::Move(gem->GetTransform(), to, 0.35f)
        .SetDelay(0.1f)
        .SetEase(engine::Ease::InExpo)
        .SetUnscaled()
        .OnComplete([icon, counter] {
            QVVibrate::Haptic(QvHapticTypes::LightImpact);
            AudioAssistant::Shot(TypeSound::CurrencyRegister);
            if (auto* c = counter.Get()) {
                // Gems land 0.05 s apart while a pulse lasts 2 * 0.05 = 0.1 s, so pulses overlap.
                // Killing the old one and resetting the scale to 1 keeps the counter from growing
                // with each gem.
                engine::Tween::KillTweensOf(c->GetTransform());
                c->GetTransform().localScale = glm::vec3(1.0f);
                engine::Tween::Scale(c->GetTransform(), 1.1f, 0.05f)
                    .SetLoops(2, engine::LoopType::Yoyo)
                    .SetUnscaled();
            }
            if (auto* g = icon.Get()) {
                // The gem shrinks to nothing first and is destroyed only when that tween
                // completes.
                engine::Tween::Scale(g->GetTransform(), 0.0f, 0.1f).SetUnscaled().OnComplete([icon] {
                    if (auto* dead = icon.Get()) dead->GetEngine().Destroy(dead);
                });
            }
        });
}

}  // namespace game
