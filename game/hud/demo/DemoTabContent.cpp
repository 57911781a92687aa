/*
 * Rebuilds a tab's grid on every Show: the old children are destroyed, then each index gets an
 * item from the template, placed in its cell, hidden and shown animated. The virtual ItemCount and
 * DelayOf decide how many items there are and when each appears.
 */
#include "game/hud/demo/DemoTabContent.h"

#include <algorithm>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game {

void DemoTabContent::Show() {
    GetGameObject().SetActive(true);
    Clear();
    for (int i = 0; i < ItemCount(); ++i) AddItem(i);
}

void DemoTabContent::Clear() {
    if (engine::GameObject* parent = content.Get()) {
        // Gathered first, so that destroying cannot change the child list while it is being
        // walked.
        std::vector<engine::GameObject*> old;
        for (const auto& child : parent->GetTransform().GetChildren())
            if (engine::GameObject* go = child.Get()) old.push_back(go);
        for (engine::GameObject* go : old) GetEngine().Destroy(go);
    }
    items.clear();
}

void DemoTabContent::AddItem(int index) {
    engine::GameObject* parent = content.Get();
    if (!parent) return;
    engine::GameObject* go = GetEngine().Instantiate(itemTemplate, parent);
    go->SetName("Item" + std::to_string(index + 1));
    const int across = std::max(1, columns);
    // Columns are centred on x = 0 and rows go downwards: with 3 columns and a 250 cell, index 4
    // is column 1, row 1, at (0, -250).
    const glm::vec2 at{(static_cast<float>(index % across) - 0.5f * static_cast<float>(across - 1)) * cell.x,
                       -static_cast<float>(index / across) * cell.y};
    engine::RectTransform::Of(*go).SetAnchoredPosition(at);
    if (auto* label = go->GetComponentInChildren<engine::Label>(true)) label->SetText(go->GetName());
    auto* button = go->GetComponent<QVButton>();
    if (!button) return;
    items.emplace_back(button);
    button->Hide(true);
    const float delay = DelayOf(index);
    if (delay <= 0) {
        button->Show(false);
        return;
    }
    // The item may be destroyed before its delay ends, as when the tab shows again.
    engine::Ref<QVButton> ref(button);
    engine::Tween::DelayedCall(*this, delay, [ref] {
        if (auto* b = ref.Get()) b->Show(false);
    }).SetUnscaled();
}

}  // namespace game
