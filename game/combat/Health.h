// Hit points of a fighter and its one damage entry: the hit flash, hit effects, floating numbers,
// the health bar, and the death callback.
#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "game/combat/ITakeDamage.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class Health : public QVBehaviour, public ITakeDamage {
public:
    static constexpr float kFlashSeconds = 0.05f;
    static constexpr float kHealFontSize = 30.0f;

    engine::Template hitEffect;                // pooled; an empty name means none
    engine::Ref<engine::GameObject> hitSpawn;  // hit effects appear under it
    glm::vec4 hitMat{1.0f, 1.0f, 1.0f, 1.0f};  // the flash colour
    std::vector<engine::Ref<engine::MeshRenderer>> render;
    // The owner binds its death here, only while nothing is bound, and unbinds it as it dies.
    engine::Signal<> OnDead;
    double maxHealth = 100;
    double currentHealth = 100;
    engine::Ref<engine::Slider> healthSlider;
    engine::Ref<engine::GameObject> dmgTransform;  // anchor of the floating numbers
    float textSize = 40.0f;
    float textHeight = 125.0f;
    bool isBossHealth = false;
    std::vector<glm::vec4> originMat;
    bool isPlayer = false;

    void TakeDamage(double dmg, bool critical, bool activeDmg) override;
    void TakeDamgePet(double dmg);
    void Heal(double heal);
    void SetHealth(double health);
    void UpdateMaxHealth(double newMaxHealth);
    void ReSpawn();
    float GetPercentCurrentHealth();
    engine::Transform* GetSlider() const;
    void SetMat(const glm::vec4& mat);
    void ResetMaterial();
    void SetOrigin();
    bool IsDie() const { return currentHealth <= 0; }
    double Value() const { return _value; }
    bool IsFlashing() const;

protected:
    void Awake() override;

private:
    void Flash();
    void ShowFraction();
    void SpawnNumber(const engine::Template& tmpl, const std::string& text, float fontSize, bool underAnchor);
    void ReportDeathIfDown();
    float GameSpeed();

    double _value = 1;
};

}  // namespace game
