// A spot in the hub that opens its panel when the avatar walks into its trigger volume, or when a
// HUD shortcut calls OnPlayerTrigger before teleporting the avatar onto PositionTeleport. A
// station with a window ignores every entry for that long after one opened it (real seconds), so
// the shortcut's own teleport never opens the panel a second time. A station may freeze the
// avatar (the panel lets it move again when it closes) and pull it halfway towards itself.
#pragma once

#include "engine/physics/TriggerListener.h"
#include "game/core/framework/QVBehaviour.h"
#include "game/core/ui/UiPanelType.h"

namespace engine {
class Collider;
}

namespace game {

class HubStation : public QVBehaviour, public engine::TriggerListener {
public:
    UiPanelType panel = UiPanelType::None;
    float reTriggerWindow = 0;  // real seconds; 0: none
    bool freezesAvatar = false;
    bool movesAvatar = false;
    engine::Ref<engine::GameObject> _posTeleport;

    engine::GameObject* PositionTeleport() const { return _posTeleport.Get(); }
    // `other` is the avatar's collider, or none from a shortcut.
    void OnPlayerTrigger(engine::Collider* other = nullptr);
    void DelayActiveTrigger();
    bool WindowOpen() const { return _onPlayerTrigger; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Update() override;
    // After the panel has been asked for.
    virtual void AfterOpen(engine::Collider* /*other*/) {}

private:
    bool _onPlayerTrigger = false;
    double _windowEnds = 0;
};

}  // namespace game
