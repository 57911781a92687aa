// The dating girl: patrols like any NPC until she is a lover (kLoverHearts hearts), then follows
// the avatar. Walking up to her offers a date; from afar she shows her hearts instead. A day
// without a date takes her hearts away.
#pragma once

#include "engine/render/ParticleEmitter.h"
#include "game/hub/NPCPatrol.h"

namespace game {

class NPCGirl : public NPCPatrol {
public:
    static constexpr int kLoverHearts = 15;
    static constexpr int64_t kNoDateSeconds = 86400;
    static constexpr float kInteractDistance = 1.5f;
    static constexpr float kFollowDistance = 1.7f;
    static constexpr float kFindPlayerDelay = 1.5f;  // real seconds

    engine::Ref<engine::ParticleEmitter> heartEffect;
    engine::Ref<engine::GameObject> iconlocation;
    engine::Ref<engine::GameObject> _posLocation;
    float timeToDeactive = 2.0f;
    float timeToRespawn = 3.0f;

    engine::GameObject* PositionTeleport() const { return _posLocation.Get(); }
    static bool IsLover();
    // Seconds left of the day since the last date; 0 or less once it has passed.
    static int TimeFromLastDate();
    void CheckTimeNoDate();
    void FollowPlayer();
    bool Interacting() const { return _interract; }

    void OnSenseEnter(engine::Collider& other) override;
    void OnSenseExit(engine::Collider& other) override;

protected:
    void Start() override;
    void Update() override;
    bool Patrols() const override { return !IsLover(); }

private:
    void FindPlayer();

    bool _canActive = true;
    bool _interract = false;
    engine::Ref<engine::GameObject> _player;
    engine::Tween _wait;
};

}  // namespace game
