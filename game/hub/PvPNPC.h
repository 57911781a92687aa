// A hub challenger: patrols like any NPC, carries a drawn name, level, gear and pet, and offers a
// duel when the avatar walks up to it (within kInteractDistance). Farther off it only plays an
// emoji, then rests before the next one.
#pragma once

#include <string>
#include <vector>

#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Label.h"
#include "game/hub/NPCPatrol.h"

namespace game {

class PvPNPC : public NPCPatrol {
public:
    static constexpr float kInteractDistance = 2.5f;
    static constexpr float kPetOffset = 0.8f;

    int currentArmorLv = 1, currentWeaponLv = 1, currentPowerLv = 1, currentPetIndex = 0, rewardMul = 3;
    engine::Ref<engine::GameObject> weaponTrans;
    float timeToDeactive = 2.0f;
    float timeToRespawn = 3.0f;
    std::vector<engine::Ref<engine::ParticleEmitter>> interactEffect;
    engine::Ref<engine::Label> nameText, lvText;
    std::vector<engine::Ref<engine::GameObject>> petPos;
    bool canActive = true;
    int index = 0;

    void LoadInfor(int armorLv, int powerLv, int weaponLv, std::vector<engine::Ref<engine::GameObject>> way,
                   const std::string& fakeNm, int reward, int slot, int petIndex);
    void SpawnWeapon();
    void SpawnPets();
    void ShowEmoji();

    double Damage() const { return _dmg; }
    double Health() const { return _health; }
    bool Interacting() const { return _interact; }

    void OnSenseEnter(engine::Collider& other) override;
    void OnSenseExit(engine::Collider& other) override;

private:
    void ComputeStats();
    void WriteFightContext(const engine::Collider& avatar);
    void SetLabels(bool shown);

    int _interactIndex = -1;
    double _dmg = 0;
    double _health = 0;
    bool _interact = false;
    engine::Tween _rest;
};

}  // namespace game
