// A tab of the demo shop: its highlight slides to the selected or the resting place, and the
// selected tab comes to the front and shows its content.
#pragma once

#include "engine/ui/Button.h"
#include "game/core/framework/QVBehaviour.h"
#include "game/hud/demo/DemoTabContent.h"

namespace game {

class DemoTabButton : public QVBehaviour {
public:
    static constexpr float kSlideSeconds = 0.2f;

    engine::Ref<engine::GameObject> graphic;  // the tab's highlight
    engine::Ref<engine::GameObject> selectedTrans;
    engine::Ref<engine::GameObject> notSelectedTrans;
    engine::Ref<DemoTabContent> content;

    void SetSelected(bool selected);
    engine::Button* GetButton() const { return _btn.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> _btn;
};

}  // namespace game
