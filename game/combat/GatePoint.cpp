/*
 * Carries the avatar through the portal with real-time tweens and asks for the stage scene once it
 * is inside. SpawnPlayer brings it out; in the hub the trigger leads through PlayerMoveToGate to
 * EnterStage; in a stage AttractPlayer leads through AfterPull, and sometimes an ad, to NextScene.
 * The _leaving flag stops a second walk-in or a second NextScene. Both exits save the data before
 * they ask for the scene. Tween callbacks hold refs, since the gate or the avatar may be gone when
 * they fire.
 */
#include "game/combat/GatePoint.h"

#include "engine/camera/Camera.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharacterManager.h"
#include "game/combat/Player.h"
#include "game/combat/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/core/analytics/AnalyticEvent.h"
#include "game/core/analytics/AnalyticManager.h"
#include "game/core/analytics/AnalyticParam.h"
#include "game/core/analytics/AnalyticValue.h"
#include "game/core/save/Database.h"
#include "game/core/scene/LoadingManager.h"
#include "game/hud/PlayScreen.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"

namespace game {

namespace {
void SetAgent(engine::GameObject& go, bool enabled) {
    if (auto* a = go.GetComponent<engine::NavMeshAgent>()) a->SetEnabled(enabled);
}
std::string TotalLvText() {
    auto* gm = GameManager::Existing();
    return std::to_string(gm ? gm->data.user.totalLv : 1);
}
}  // namespace

int GatePoint::StageScene() {
    auto* gm = GameManager::Existing();
    return gm ? gm->GetCurrentLevel() : static_cast<int>(SceneIndex::Wave1);
}

void GatePoint::RestartLight() {
    if (auto* fx = lightEffect.Get()) {
        fx->Stop();
        fx->Play();
    }
}

// Gravity goes off so that it does not pull the body down while a tween carries it to the gate.
void GatePoint::Float(engine::GameObject& go) {
    if (auto* body = go.GetComponent<engine::Rigidbody>()) {
        body->isKinematic = false;
        body->useGravity = false;
    }
}

void GatePoint::SpawnPlayer(Player& player, engine::GameObject* spawn) {
    RestartLight();
    engine::Transform& t = player.GetTransform();
    // Read before the scale is zeroed, because it is the size the avatar grows back to.
    const glm::vec3 scale = t.localScale;
    t.localScale = glm::vec3(0.0f);
    SetAgent(player.GetGameObject(), false);
    t.SetPosition(GetTransform().GetPosition());
    // Without a spawn object the target is the gate itself, so the avatar just grows in place.
    const glm::vec3 to = spawn ? spawn->GetTransform().GetPosition() : GetTransform().GetPosition();
    engine::Tween::Scale(t, scale, timeToMove).SetUnscaled();
    engine::Ref<engine::GameObject> who(&player.GetGameObject());
    engine::Ref<GatePoint> self(this);
    // The agent stays off for the whole move and comes back on at arrival; the gate effect begins
    // to close at the same moment.
    engine::Tween::Move(t, to, timeToMove).SetUnscaled().OnComplete([who, self] {
        GatePoint* gate = self.Get();
        if (gate)
            if (auto* fx = gate->gateEffect.Get())
                engine::Tween::Scale(fx->GetTransform(), 0.0f, kGateSeconds).SetUnscaled();
        if (auto* go = who.Get()) SetAgent(*go, true);
    });
}

void GatePoint::OnTriggerEnter(engine::Collider& other) {
    // PlayerMoveToGate sets _leaving at once, so touching the trigger again during the walk-in
    // does nothing.
    if (!loadsOnEnter || _leaving || !other.CompareTag("Player")) return;
    RestartLight();
    PlayerMoveToGate(other.GetGameObject().GetTransform());
    if (auto* gm = Gm()) {
        gm->resetSpawn = true;
        gm->spawnPosIndex = 0;
        gm->timeShowRevive = 0;
    }
}

void GatePoint::PlayerMoveToGate(engine::Transform& player) {
    _leaving = true;
    engine::GameObject& go = player.GetGameObject();
    // Older tweens on the avatar go first, as they would fight the ones started below; killing
    // them later would remove those too.
    engine::Tween::KillTweensOf(player);
    if (auto* cm = CharacterManager::Existing()) cm->HideTut();
    if (auto* pc = go.GetComponent<PlayerController>()) pc->SetEnabled(false);
    if (auto* cc = go.GetComponent<engine::CharacterController>()) cc->SetEnabled(false);
    Float(go);
    SetAgent(go, false);
    if (auto* cm = CharacterManager::Existing())
        if (auto* pet = cm->currentPets.Get()) {
            engine::Tween::Move(pet->GetTransform(), GetTransform().GetPosition(), timeToMove).SetUnscaled();
            engine::Tween::Scale(pet->GetTransform(), 0.0f, timeToMove).SetUnscaled();
        }
    engine::Tween::Scale(player, 0.0f, timeToMove).SetUnscaled();
    engine::Ref<GatePoint> self(this);
    // The load hangs on the end of this move, so the avatar has reached the gate before EnterStage
    // runs.
    engine::Tween::Move(player, GetTransform().GetPosition(), timeToMove).SetUnscaled().OnComplete([self] {
        if (GatePoint* gate = self.Get()) gate->EnterStage();
    });
}

void GatePoint::EnterStage() {
    auto* gm = Gm();
    if (!gm) return;
    AnalyticManager::LogEvent(AnalyticEvent::WaveStart, AnalyticParam::level, TotalLvText());
    gm->data.user.lastClickPowerUpButton = GetEngine().Clock().Now();
    // The first trip through the gate shows no ad: it logs the end of the tutorial and sets the
    // flag, which the save below then stores. Later trips ask for an ad, and the load is requested
    // without waiting for it.
    if (gm->data.tutorialData.firstBackToHome) {
        if (auto* ads = AdManager::Instance()) ads->ShowInterstitialAd(AdPlacement::goToFarm, false);
    } else {
        AnalyticManager::LogEvent(AnalyticEvent::TutorialDone, AnalyticParam::name,
                                  AnalyticValue::TutorialGate);
        gm->data.tutorialData.firstBackToHome = true;
    }
    Database::SaveData(GetEngine(), gm->data);
    if (auto* loading = LoadingManager::Instance())
        loading->LoadScene(static_cast<SceneIndex>(StageScene()), [] { PlayScreen::Show(); });
}

void GatePoint::AttractPlayer(Player& player) {
    RestartLight();
    engine::GameObject& go = player.GetGameObject();
    SetAgent(go, false);
    Float(go);
    engine::Ref<Player> who(&player);
    engine::Ref<GatePoint> self(this);
    // Kept as a callable because it runs either at once, when there is no gate effect, or after
    // the effect has opened. By then the gate or the avatar may be gone, so both are looked up
    // again.
    auto pull = [who, self] {
        GatePoint* gate = self.Get();
        Player* p = who.Get();
        if (!gate || !p) return;
        const glm::vec3 at = gate->GetTransform().GetPosition();
        if (auto* cm = CharacterManager::Existing())
            if (auto* pet = cm->currentPets.Get()) {
                engine::Tween::Scale(pet->GetTransform(), 0.0f, gate->timeToAttrach).SetUnscaled();
                engine::Tween::Move(pet->GetTransform(), at, gate->timeToMove).SetUnscaled();
            }
        engine::Tween::Scale(p->GetTransform(), 0.0f, gate->timeToAttrach).SetUnscaled();
        // The avatar's move decides when AfterPull comes: with the default times that is 0.5 s of
        // opening plus 1.5 s of pull.
        engine::Tween::Move(p->GetTransform(), at, gate->timeToAttrach).SetUnscaled().OnComplete([self] {
            if (GatePoint* g = self.Get()) g->AfterPull();
        });
    };
    engine::GameObject* fx = gateEffect.Get();
    if (!fx) {
        pull();
        return;
    }
    if (auto* cam = engine::Camera::Main(GetEngine()))
        fx->GetTransform().LookAt(cam->GetTransform().GetPosition());
    engine::Tween::Scale(fx->GetTransform(), kOpenScale, kGateSeconds).SetUnscaled().OnComplete(pull);
}

void GatePoint::AfterPull() {
    GetEngine().GetLog().Info("Change");
    if (auto* fx = gateEffect.Get())
        engine::Tween::Scale(fx->GetTransform(), 0.0f, kGateSeconds).SetUnscaled();
    auto* gm = Gm();
    if (!gm) return;
    engine::Ref<GatePoint> self(this);
    auto next = [self] {
        if (GatePoint* g = self.Get()) g->NextScene();
    };
    // Levels 1 and 2, or an interstitial already showing, skip the ad and go on after a short
    // delay; from level 3 an ad is requested.
    if (gm->data.user.totalLv < 3 || gm->interShowing) {
        engine::Tween::DelayedCall(*this, kNextSceneDelay, next).SetUnscaled();
        return;
    }
    auto* ads = AdManager::Instance();
    // When the ad is accepted, the load is left to the callback passed in; with no ad manager or a
    // false result NextScene runs right away.
    if (!ads || !ads->ShowInterstitialAd(AdPlacement::completedWave, true, {}, next)) NextScene();
}

void GatePoint::NextScene() {
    // The ad's finish and a fallback must not load twice.
    if (_leaving) return;
    _leaving = true;
    auto* gm = Gm();
    if (!gm) return;
    AnalyticManager::LogEvent(AnalyticEvent::WaveStart, AnalyticParam::level, TotalLvText());
    gm->data.user.lastClickPowerUpButton = GetEngine().Clock().Now();
    Database::SaveData(GetEngine(), gm->data);
    if (auto* loading = LoadingManager::Instance())
        loading->LoadScene(static_cast<SceneIndex>(StageScene()), [] { PlayScreen::Show(); });
}

}  // namespace game
