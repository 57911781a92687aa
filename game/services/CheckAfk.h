// The idle trigger: after the remote-configured idle time without a press (scaled seconds), asks
// for the "Afk" interstitial behind its notice, once per idle period.
#pragma once

#include "game/core/framework/Singleton.h"

namespace game {

class CheckAfk : public Singleton<CheckAfk> {
public:
    float IdleTime() const { return _idleTime; }

protected:
    void Update() override;

private:
    bool PressedThisFrame() const;

    float _idleTime = 0;
};

}  // namespace game
