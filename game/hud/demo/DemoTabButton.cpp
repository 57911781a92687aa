/*
 * Switches one tab between selected and resting: its button, highlight, sibling order and content
 * page change together in SetSelected.
 */
#include "game/hud/demo/DemoTabButton.h"

#include "engine/tween/Tween.h"

namespace game {

void DemoTabButton::Awake() {
    _btn = engine::Ref<engine::Button>(GetGameObject().GetComponent<engine::Button>());
}

void DemoTabButton::SetSelected(bool selected) {
    // The selected tab cannot be clicked again, which would rebuild its page for nothing.
    if (auto* b = _btn.Get()) b->interactable = !selected;
    engine::GameObject* mark = graphic.Get();
    engine::GameObject* to = (selected ? selectedTrans : notSelectedTrans).Get();
    if (mark) {
        // Ends a slide still running, so quick switching leaves one tween moving the highlight.
        engine::Tween::KillTweensOf(mark->GetTransform());
        if (to)
            engine::Tween::MoveLocal(mark->GetTransform(), to->GetTransform().localPosition, kSlideSeconds);
    }
    DemoTabContent* page = content.Get();
    if (selected) {
        GetTransform().SetAsLastSibling();
        if (page) page->Show();
    } else if (page) {
        page->GetGameObject().SetActive(false);
    }
}

}  // namespace game
