// The event hub: every notification between the game's parts, and the one-second tick.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "game/core/framework/Singleton.h"

namespace game {

class EventGlobalManager : public Singleton<EventGlobalManager> {
public:
    engine::Signal<> OnFinishLoadScene;
    engine::Signal<> OnGameInited;
    engine::Signal<> OnStartLoadScene;
    engine::Signal<> OnUpdateSetting;
    engine::Signal<bool> OnMoneyChange;  // ok
    engine::Signal<bool> OnGemChange;    // ok
    engine::Signal<> OnEverySecondTick;
    engine::Signal<glm::vec3> OnCollectKey;  // world position
    engine::Signal<> OnStartGame;
    engine::Signal<> OnUpdatePlayerInformation;
    engine::Signal<bool> OnUpdateItemSelect;  // isArmor
    engine::Signal<> OnCompleteUpgradeItem;
    engine::Signal<bool> OnExitBlacksmith;  // isArmor
    engine::Signal<> OnChangePet;
    engine::Signal<> OnUpdateHealthInTourament;
    engine::Signal<bool> OnFightFinish;                       // victory
    engine::Signal<double, engine::Transform*> OnClaimMoney;  // amount, source
    engine::Signal<int, engine::Transform*> OnClaimGem;       // amount, source
    engine::Signal<int, glm::vec3> OnClaimGem3D;              // amount, world position
    engine::Signal<int> OnUseSkill;                           // skill slot
    engine::Signal<> OnEndUseSkill;
    engine::Signal<> OnKillEnemy;
    engine::Signal<> OnCompleteLevel;
    engine::Signal<> OnFightBoss;
    engine::Signal<> OnTutorialUpgrade;
    engine::Signal<> OnTutorialSkill;
    engine::Signal<float> OnChangeGameSpeed;  // speed
    engine::Signal<int> OnChangePowerMul;     // multiplier
    engine::Signal<> OnUpdateBossHeath;
    engine::Signal<bool> OnInteractPvPNPC;   // near
    engine::Signal<bool> OnInteractGirlNPC;  // near
    engine::Signal<> OnStartSpin;
    engine::Signal<> OnEndSpin;
    engine::Signal<int, bool> OnShowChestButton;  // kind, show
    engine::Signal<int> OnClaimChest;             // kind
    engine::Signal<bool> OnShowPopup;             // showHudBottom
    engine::Signal<int> OnShowEmojiIcon;          // emoji
    engine::Signal<> OnChangeName;
    engine::Signal<> OnClaimPetInLuckyWheel;
    engine::Signal<> OnPlayerDead;
    engine::Signal<> OnPlayerRevive;

protected:
    void Start() override;

private:
    engine::Routine Tick();
};

}  // namespace game
