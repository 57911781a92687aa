/*
 * Drives the stage header: a progress bar during the wave, a health bar during the boss fight, and
 * the wave title's entrance. UpdateProcessLevel picks the bar from the saved user data, while two
 * global events switch to the boss bar and report its damage. The tweens run on unscaled time;
 * those for boss damage divide their length by the game speed themselves.
 */
#include "game/hud/ExpClaim.h"

#include <string>

#include "engine/tween/Tween.h"
#include "game/combat/Boss.h"
#include "game/combat/Health.h"
#include "game/combat/WaveManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"

namespace game {
namespace {
void Show(const engine::Ref<engine::Slider>& s, bool on) {
    if (auto* slider = s.Get()) slider->GetGameObject().SetActive(on);
}
void Set(const engine::Ref<engine::Slider>& s, float value) {
    if (auto* slider = s.Get()) slider->SetValue(value);
}
}  // namespace

void ExpClaim::Awake() {
    // Remembered because AwakeWave ends by moving the label away and needs this spot to start the
    // next entrance from.
    if (auto* w = waveText.Get()) _originWaveTextTrans = w->GetTransform().localPosition;
}

void ExpClaim::OnEnable() {
    // Listeners stay until OnDestroy, so a later enable must not add them twice. If the event
    // manager does not exist yet, the flag stays false and the next enable tries again.
    if (isRegisterListener) return;
    auto* evm = EventGlobalManager::Existing();
    if (!evm) return;
    evm->OnUpdateBossHeath.Add(this, &ExpClaim::TakeDmgBoss);
    evm->OnFightBoss.Add(this, &ExpClaim::SetFightBoss);
    isRegisterListener = true;
}

void ExpClaim::OnDestroy() {
    if (auto* evm = EventGlobalManager::Existing()) {
        evm->OnUpdateBossHeath.Remove(this, &ExpClaim::TakeDmgBoss);
        evm->OnFightBoss.Remove(this, &ExpClaim::SetFightBoss);
    }
}

void ExpClaim::UpdateProcessLevel() {
    auto* gm = GameManager::Existing();
    if (!gm) return;
    // Go by the branches here: bossActive being true shows the wave's progress, and false shows
    // the boss bar. With 5 of 20 enemies counted the bar stands at 0.25.
    if (gm->data.user.bossActive) {
        auto* wm = WaveManager::Existing();
        int count = wm ? wm->GetEnemyCount() : 0;
        // A stage with no enemies has nothing to show yet rather than a division by zero.
        float done =
            count > 0 ? static_cast<float>(wm->currentLevelProcess) / static_cast<float>(count) : 0.0f;
        Show(processBar, true);
        Set(processBar, done);
        Set(followProcessBar, 0);
        Set(bgProcessBar, 0);
        Show(bossHealth, false);
    } else {
        SetFightBoss();
    }
    if (auto* t = currentStageText.Get()) t->SetText(std::to_string(gm->data.user.level));
    if (auto* t = waveText.Get()) t->SetText("WAVE " + std::to_string(gm->data.user.wave));
}

void ExpClaim::SetFightBoss() {
    Set(followProcessBar, 1);
    Set(bgProcessBar, 1);
    Show(processBar, false);
    Show(bossHealth, true);
    // Starts at full without asking the boss, which may not exist yet; the first damage event
    // brings the real fraction.
    Set(bossHealth, 1);
}

void ExpClaim::TakeDmgBoss() {
    auto* gm = GameManager::Existing();
    // At game speed 2 each half of the blink takes 0.05 seconds instead of 0.1. A missing manager
    // or a speed of zero counts as 1, which avoids dividing by zero.
    float speed = gm && gm->GetGameSpeed() > 0 ? gm->GetGameSpeed() : 1.0f;
    if (auto* img = health.Get()) {
        // A hit during a blink restarts it from the present alpha. The second fade goes to a fixed
        // 1, so the image ends fully visible however many hits come.
        engine::Tween::KillTweensOf(*img);
        engine::Ref<engine::Image> keep(img);
        engine::Tween::Fade(*img, 0.0f, 0.1f / speed).SetUnscaled().OnComplete([keep, speed] {
            if (auto* i = keep.Get()) engine::Tween::Fade(*i, 1.0f, 0.1f / speed).SetUnscaled();
        });
    }
    auto* wm = WaveManager::Existing();
    Boss* boss = wm ? wm->boss.Get() : nullptr;
    Health* hp = boss ? boss->health.Get() : nullptr;
    if (!hp) return;
    float fraction = hp->GetPercentCurrentHealth();
    Set(bossHealth, fraction);
    Set(bgProcessBar, fraction);
    // The health bar above jumps at once, while this one slides after it over half a second to
    // show what the hit took. A new hit drops the old slide and starts from wherever the bar
    // stands.
    if (auto* follow = followProcessBar.Get()) {
        engine::Tween::KillTweensOf(*follow);
        engine::Ref<engine::Slider> keep(follow);
        engine::Tween::To<float>([keep] { return keep ? keep->GetValue() : 0.0f; },
                                 [keep](float v) {
                                     if (auto* s = keep.Get()) s->SetValue(v);
                                 },
                                 fraction, 0.5f / speed)
            .SetEase(engine::Ease::Linear)
            .SetUnscaled()
            .SetTarget(follow);
    }
}

void ExpClaim::AwakeWave() {
    UpdateProcessLevel();
    engine::GameObject* title = textTrans.Get();
    engine::Label* w = waveText.Get();
    if (!title) return;
    engine::Transform& t = title->GetTransform();
    engine::Tween::KillTweensOf(t);
    t.localScale = glm::vec3(3.0f);
    engine::Ref<engine::Label> text(w);
    engine::Ref<engine::GameObject> rest = wave;
    // The last entrance left the label at its resting place at normal size, so it is put back to
    // its start and shrunk to nothing before the title's tween begins.
    if (w) {
        engine::Tween::KillTweensOf(w->GetTransform());
        w->GetTransform().localPosition = _originWaveTextTrans;
        w->GetTransform().localScale = glm::vec3(0.0f);
    }
    // In real time the title shrinks from 3 to 1 by 0.9 seconds, the wave text grows to 2 by 1.3,
    // holds for 0.4, then moves to its rest and shrinks to 1 by 2.0.
    engine::Tween::Scale(t, 1.0f, 0.5f).SetDelay(0.4f).SetUnscaled().OnComplete([text, rest] {
        engine::Label* l = text.Get();
        if (!l) return;
        engine::Transform& lt = l->GetTransform();
        engine::Tween::Scale(lt, 2.0f, 0.4f).SetUnscaled().OnComplete([text, rest] {
            engine::Label* l2 = text.Get();
            if (!l2) return;
            // Without a resting place the text still shrinks to normal size, but where it stands.
            if (auto* r = rest.Get())
                engine::Tween::Move(l2->GetTransform(), r->GetTransform().GetPosition(), 0.3f)
                    .SetDelay(0.4f)
                    .SetUnscaled();
            engine::Tween::Scale(l2->GetTransform(), 1.0f, 0.3f).SetDelay(0.4f).SetUnscaled();
        });
    });
}

}  // namespace game
