// The stage's auto-cast toggle: while on, the skill bar casts its unlocked skills in turn.
#pragma once

#include "engine/ui/Button.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class AutoSkill : public QVBehaviour {
public:
    engine::Ref<engine::GameObject> bgNotAuto;
    engine::Ref<engine::GameObject> effect;
    engine::Ref<engine::GameObject> handTut;
    engine::Ref<engine::Button> button;

    void OnClickButton();
    // The widgets from GameManager.autoSkill.
    void Mirror();
    engine::GameObject* OriginParent() const { return _originParent.Get(); }
    // Keeps the current parent as the normal one, unless one is known already.
    void RememberParent();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> _originParent;
};

}  // namespace game
