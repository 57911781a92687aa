// What the stage's trigger volumes ask of the fighter the player follows (tagged "Player").
#pragma once

namespace game {

class Wave;

class IStageAvatar {
public:
    virtual ~IStageAvatar() = default;
    // The wave handed out to the avatar, or none.
    virtual Wave* GetCurrentWave() const = 0;
    // Targets the nearest living enemy of its current wave.
    virtual void SetTarget() = 0;
    virtual void DrawSword() = 0;
    // The boss arena's trigger was entered: the boss becomes the target and the walk there ends.
    virtual void EngageBoss() = 0;
};

}  // namespace game
