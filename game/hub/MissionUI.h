// The stage's mission widget: one mission at a time from the achievement list, in turn; its
// progress, its claim button, its gem burst, and the one-time tutorial that points at the claim.
#pragma once

#include <glm/vec3.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/config/AchievmentConfig.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class MissionUI : public QVBehaviour {
public:
    static constexpr int BurstGems = 10;
    static constexpr float BurstInterval = 0.05f;
    static constexpr glm::vec4 Met{0, 1, 0, 1};
    static constexpr glm::vec4 Unmet{1, 0.92156863f, 0.015686275f, 1};

    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::GameObject> notClaimButton;
    engine::Ref<engine::Label> gemRewardClaimable;
    engine::Ref<engine::Label> gemRewardNotClaimable;
    engine::Ref<engine::Label> missionName;
    engine::Ref<engine::Label> process;
    engine::Ref<engine::GameObject> missionPos;
    engine::Ref<engine::GameObject> handTut;
    engine::Ref<engine::GameObject> tut;
    engine::Ref<engine::GameObject> spawn;
    engine::Ref<engine::GameObject> gemIcon;
    engine::Template gemClaimTemplates;
    int currentGoalIndex = 0;

    void Init();
    void LoadMission();
    void UpdateProcess();
    void Claim();
    // A burst of `loops` flying gems, `interval` real seconds apart, showing `value` gems.
    void ClaimGem(int value, int loops, float interval);

    const AchievmentConfig* Config() const { return _config; }
    int CurrentProcess() const { return _currentProcess; }
    int MaxProcess() const { return _maxProcess; }
    int CurrentReward() const { return _currentReward; }
    bool CanClaim() const { return _currentProcess >= _maxProcess; }
    bool InTutorial() const { return _inTutorial; }

protected:
    void Start() override;
    // A widget hidden in the middle of its tutorial gives the game its time back; the tutorial
    // runs again when the claim shows next.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartTutorial();
    void EndTutorial();
    void LeaveTutorial();
    void SpawnGem(int share);

    const AchievmentConfig* _config = nullptr;
    int _currentReward = 0;
    int _currentProcess = 0;
    int _maxProcess = 0;
    bool _inTutorial = false;
    glm::vec3 _originPos{0.0f};
    engine::Ref<engine::GameObject> _originParent;
};

}  // namespace game
