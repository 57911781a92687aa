// The avatar's sword: the model of the owned weapon tier, sheathed on the back or drawn in the hand.
#pragma once

#include <vector>

#include "game/core/framework/QVBehaviour.h"

namespace game {

class PlayerItem : public QVBehaviour {
public:
    engine::Ref<engine::GameObject> currentWeapon;
    engine::Ref<engine::GameObject> hideWeaponTransform;   // back socket
    engine::Ref<engine::GameObject> weaponTransform;       // hand socket
    engine::Template effect;                               // the swap effect; an empty name means none
    std::vector<engine::Ref<engine::GameObject>> weapons;  // in-hand models, one per tier
    engine::Ref<engine::GameObject> weaponWhenStore;       // the sheathed model

    void UpdateWeapon(engine::GameObject* socket);
    void CheckWeapon();
    void SpawnWeapon();
    void DrawSword();
    void StoreSword();
    bool Drawn() const;

protected:
    void OnEnable() override;

private:
    int Tier() const;
    engine::GameObject* TierWeapon() const;
    void SpawnEffectAt(engine::GameObject* at);
};

}  // namespace game
