#include "game/services/CheckAfk.h"

#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/analytics/RemoteConfigManager.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"

namespace game {

bool CheckAfk::PressedThisFrame() const {
    // The primary pointer: the mouse, or the first touch.
    for (const engine::PointerEvent& e : GetEngine().GetSystem<engine::Input>().PointerEvents())
        if (e.type == engine::PointerEventType::Down && (e.pointerId == 0 || e.pointerId == 1)) return true;
    return false;
}

void CheckAfk::Update() {
    auto* remote = RemoteConfigManager::Existing();
    auto* gm = GameManager::Existing();
    // Watching a notice or its ad is not being idle: the idle period starts again afterwards.
    if (PressedThisFrame() || (gm && gm->interShowing)) _idleTime = 0;
    _idleTime += GetEngine().GetTime().deltaTime;
    if (!remote || !gm) return;
    if (_idleTime < remote->afkCooldown || gm->data.user.totalLv <= 0) return;
    _idleTime = 0;  // one request per idle period, whether an ad follows or not
    if (auto* ads = AdManager::Instance()) ads->ShowInterstitialAd(AdPlacement::afk, true);
}

}  // namespace game
