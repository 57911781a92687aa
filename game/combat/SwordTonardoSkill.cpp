/*
 * Builds a ring of swords under a pivot and turns only the pivot, so the swords circle without
 * being moved one by one. Activate resets the turn and fixes its pace, Start creates the swords if
 * needed and gives them their damage, and Update advances the angle and the sound. The death
 * subscription made in Activate is removed in OnDisable.
 */
#include "game/combat/SwordTonardoSkill.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "game/combat/GameSpeed.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/utils/PoolHelper.h"

namespace game {

void SwordTonardoSkill::Activate() {
    if (auto* pivot = _transformRotate.Get()) pivot->GetTransform().localRotation = glm::quat(1, 0, 0, 0);
    // Starting at the threshold makes the first turning update play the sound.
    timeCheckSound = soundTime;
    _angle = 0;
    // At game speed 2 a setting of 0.7 gives a turn of 0.35 seconds; later speed changes do not
    // alter this value.
    _turnSeconds = _rotationSpeed / CurrentGameSpeed();
    if (auto* evm = Evm()) evm->OnPlayerDead.Add(this, &SwordTonardoSkill::OnPlayerDead);
}

void SwordTonardoSkill::Start() {
    // Existing swords are kept, but their damage is set again each time.
    if (_listSword.empty()) CreateSwords();
    for (auto& sword : _listSword)
        if (auto* s = sword.Get()) s->SetDamagePerTrigger(dmgPerTrigger);
}

void SwordTonardoSkill::CreateSwords() {
    engine::GameObject* pivot = _transformRotate.Get();
    if (!pivot || _quantitySword <= 0) return;
    for (int i = 0; i < _quantitySword; ++i) {
        engine::GameObject* go = GetEngine().Instantiate(_templateSword, pivot);
        auto* sword = go->GetComponent<ItemSwordTornado>();
        if (!sword) sword = go->AddComponent<ItemSwordTornado>();
        _listSword.emplace_back(sword);
        engine::Transform& t = go->GetTransform();
        t.localScale = glm::vec3(_sizeSword);
        // Four swords stand at 0, 90, 180 and 270 degrees; the second sits at x = _radius, z = 0.
        // Each is rotated by its own angle, so its local z axis points away from the pivot.
        const float a = glm::radians(static_cast<float>(i) * 360.0f / static_cast<float>(_quantitySword));
        t.localPosition = {std::sin(a) * _radius, 0, std::cos(a) * _radius};
        t.localRotation = glm::angleAxis(a, glm::vec3(0, 1, 0));
    }
}

void SwordTonardoSkill::Update() {
    SkillEffectBase::Update();
    engine::GameObject* pivot = _transformRotate.Get();
    if (!pivot || _turnSeconds <= 0) return;
    // With 0.7 seconds per turn, a step of 0.07 seconds adds 36 degrees. The remainder keeps the
    // angle below 360.
    _angle = std::fmod(_angle + 360.0f * Dt() / _turnSeconds, 360.0f);
    pivot->GetTransform().localRotation = glm::angleAxis(glm::radians(_angle), glm::vec3(0, 1, 0));
    // This counts updates, not seconds: a soundTime of 10 plays the sound on every tenth one.
    timeCheckSound += 1;
    if (timeCheckSound >= soundTime) {
        timeCheckSound = 0;
        AudioAssistant::Shot(TypeSound::TonardoSlash);
    }
}

void SwordTonardoSkill::OnPlayerDead() {
    PoolHelper::Despawn(&GetGameObject());
}

void SwordTonardoSkill::OnDisable() {
    SkillEffectBase::OnDisable();
    if (auto* evm = EventGlobalManager::Existing())
        evm->OnPlayerDead.Remove(this, &SwordTonardoSkill::OnPlayerDead);
}

}  // namespace game
