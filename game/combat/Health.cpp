/*
 * Holds a fighter's health and shows its changes through the bar, a colour flash, pooled hit
 * effects and floating numbers. Both damage calls flash, subtract down to a floor of zero, and end
 * in ReportDeathIfDown, which updates the bar before it tells anyone. No dead flag is kept: zero
 * health means dead, and a death is reported as long as a handler is bound to OnDead. Awake
 * records the renderers and their colours, which the flash needs to undo itself.
 */
#include "game/combat/Health.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "game/combat/GameSpeed.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/ui/Context.h"
#include "game/core/ui/TextDamage.h"
#include "game/core/utils/PoolHelper.h"

namespace game {

namespace {

// Rises and grows, then shrinks away and goes back to the pool; real time, so it finishes while the
// game is paused. The game speed is read as each step starts.
void AnimateNumber(engine::Transform& label, float textHeight) {
    engine::GameObject& go = label.GetGameObject();
    go.SetActive(true);
    label.localScale = glm::vec3(1.0f);
    // A label from the pool may still carry tweens of its last use, which would fight the new
    // ones.
    engine::Tween::KillTweensOf(label);
    const float gs = CurrentGameSpeed();
    const float rise = label.GetPosition().y + textHeight;
    engine::Tween::MoveLocalY(label, rise, 0.5f / gs).SetUnscaled();
    engine::Ref<engine::GameObject> ref(&go);
    // At speed 1 the number grows for 0.5 s and shrinks for 0.2 s; at speed 2 the two steps take
    // 0.25 s and 0.1 s.
    engine::Tween::Scale(label, 1.5f, 0.5f / gs).SetUnscaled().OnComplete([ref] {
        engine::GameObject* g = ref.Get();
        if (!g) return;
        engine::Transform& t = g->GetTransform();
        engine::Tween::Scale(t, 0.0f, 0.2f / CurrentGameSpeed()).SetUnscaled().OnComplete([ref] {
            engine::GameObject* obj = ref.Get();
            if (!obj) return;
            engine::Tween::KillTweensOf(obj->GetTransform());
            engine::GameObject* parent = obj->GetTransform().GetParent();
            // When the animated label is a child of a TextDamage object, the pool gets the parent
            // back. The child is switched off first, and the next AnimateNumber switches it on
            // again.
            if (parent && parent->GetComponent<TextDamage>()) {
                obj->SetActive(false);
                PoolHelper::Despawn(parent);
            } else {
                PoolHelper::Despawn(obj);
            }
        });
    });
}

}  // namespace

void Health::Awake() {
    originMat.clear();
    render.clear();
    for (auto* r : GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        render.emplace_back(r);
    SetOrigin();
    currentHealth = maxHealth;
    _value = 1;
    if (auto* s = healthSlider.Get()) s->SetValue(1.0f);
}

float Health::GameSpeed() {
    return CurrentGameSpeed();
}

// The colour itself is the state: a first renderer that differs from its recorded colour counts as
// flashing.
bool Health::IsFlashing() const {
    if (render.empty() || originMat.empty()) return false;
    auto* first = render.front().Get();
    return first && first->color != originMat.front();
}

void Health::Flash() {
    // A hit during a flash neither restarts nor lengthens it, so rapid hits share one flash.
    if (IsFlashing() || render.empty()) return;
    SetMat(hitMat);
    engine::Tween::DelayedCall(*this, kFlashSeconds / GameSpeed(), [this] { ResetMaterial(); });
}

void Health::ShowFraction() {
    // A maximum of zero gives an empty bar instead of a division by zero; 30 of 120 gives 0.25.
    _value = maxHealth > 0 ? currentHealth / maxHealth : 0;
    if (auto* s = healthSlider.Get()) s->SetValue(static_cast<float>(_value));
}

void Health::SpawnNumber(const engine::Template& tmpl, const std::string& text, float fontSize,
                         bool underAnchor) {
    if (tmpl.name.empty()) return;
    engine::GameObject* anchor = dmgTransform.Get();
    if (!anchor) anchor = &GetGameObject();
    engine::Transform* t = nullptr;
    if (underAnchor) {
        t = PoolHelper::Spawn(tmpl, anchor);
        if (!t) return;
        Context::ResetStateTransform(*t);
    } else {
        t = PoolHelper::Spawn(tmpl, anchor->GetTransform().GetPosition(), glm::quat(1, 0, 0, 0));
        if (!t) return;
    }
    if (auto* td = t->GetGameObject().GetComponent<TextDamage>()) td->Init(fontSize, text);
    // Under the anchor the spawned object itself is animated. Otherwise it stays where it was
    // placed and its first child moves, and without a child there is no animation.
    if (underAnchor) {
        AnimateNumber(*t, textHeight);
    } else if (engine::GameObject* child = t->GetChild(0)) {
        AnimateNumber(child->GetTransform(), textHeight);
    }
}

void Health::ReportDeathIfDown() {
    ShowFraction();
    // Enemy unbinds its handler when it dies, so hits on a falling body still update the bar but
    // report no second death.
    if (currentHealth <= 0 && OnDead.Count() > 0) {
        // Hidden before the dispatch, so a handler that calls ReSpawn can show the bar again
        // without it being hidden afterwards.
        if (auto* s = healthSlider.Get()) s->GetGameObject().SetActive(false);
        OnDead.Dispatch();
    }
    if (isBossHealth)
        if (auto* evm = Evm()) evm->OnUpdateBossHeath.Dispatch();
}

void Health::TakeDamage(double dmg, bool critical, bool activeDmg) {
    Flash();
    // Without activeDmg the hit is just a flash: no effect, no number and no loss of health.
    if (!activeDmg) return;
    if (!hitEffect.name.empty() && hitSpawn) {
        if (auto* fx = PoolHelper::Spawn(hitEffect, hitSpawn.Get())) {
            glm::vec3 scale = fx->localScale;
            fx->localPosition = glm::vec3(0.0f);
            fx->localRotation = glm::quat(1, 0, 0, 0);
            fx->localScale = scale;
        }
    }
    // 30 health hit for 50 ends at 0, not -20, while the number shown is still the full 50.
    currentHealth = std::max(currentHealth - dmg, 0.0);
    if (!isPlayer) {
        const auto* cfg = ConfigManager::Existing();
        if (cfg) {
            const auto& t = cfg->templatesConfig;
            SpawnNumber(critical ? t.takeCriticalDmgTemplates : t.takeDmgTemplates,
                        Context::CompactString(dmg), textSize, false);
        }
    }
    ReportDeathIfDown();
}

void Health::TakeDamgePet(double dmg) {
    Flash();
    if (!hitEffect.name.empty() && hitSpawn) {
        if (auto* fx = PoolHelper::Spawn(hitEffect, hitSpawn.Get())) Context::ResetStateTransform(*fx);
    }
    currentHealth = std::max(currentHealth - dmg, 0.0);
    if (const auto* cfg = ConfigManager::Existing())
        SpawnNumber(cfg->templatesConfig.takeDmgPetTemplates, Context::CompactString(dmg), textSize, false);
    ReportDeathIfDown();
}

void Health::Heal(double heal) {
    // A dead fighter stays dead: only its own revive refills it.
    if (currentHealth <= 0) return;
    if (currentHealth == maxHealth) return;
    // Healing stops at the maximum: 90 of 100 healed by 25 gives 100, though the number shows 25.
    // At full health the line above returns before a number appears.
    currentHealth = std::min(currentHealth + heal, maxHealth);
    if (const auto* cfg = ConfigManager::Existing())
        SpawnNumber(cfg->templatesConfig.healTemplates, Context::CompactString(heal), kHealFontSize, true);
    ShowFraction();
}

void Health::SetHealth(double health) {
    maxHealth = currentHealth = health;
    ShowFraction();
}

void Health::UpdateMaxHealth(double newMaxHealth) {
    // Current health stays as it is, so raising the maximum from 100 to 200 at full health drops
    // the bar to half.
    maxHealth = newMaxHealth;
    ShowFraction();
}

void Health::ReSpawn() {
    // ReportDeathIfDown hides the bar at death, so a refill has to show it again.
    if (auto* s = healthSlider.Get()) s->GetGameObject().SetActive(true);
    currentHealth = maxHealth;
    ShowFraction();
}

float Health::GetPercentCurrentHealth() {
    _value = maxHealth > 0 ? currentHealth / maxHealth : 0;
    return static_cast<float>(_value);
}

engine::Transform* Health::GetSlider() const {
    auto* s = healthSlider.Get();
    return s ? &s->GetTransform() : nullptr;
}

void Health::SetMat(const glm::vec4& mat) {
    for (auto& r : render)
        if (auto* m = r.Get()) m->color = mat;
}

void Health::ResetMaterial() {
    for (size_t i = 0; i < render.size() && i < originMat.size(); ++i)
        if (auto* m = render[i].Get()) m->color = originMat[i];
}

void Health::SetOrigin() {
    // This appends, so the list must be empty beforehand, as Awake makes sure. The renderers have
    // just been collected, which keeps colour i matched to renderer i for ResetMaterial.
    for (auto& r : render)
        if (auto* m = r.Get()) originMat.push_back(m->color);
}

}  // namespace game
