/*
 * Ties a slot to its draggable icon and handles drops. During a drop the icon's parentAfterDrag
 * still names the slot it came from, which is how the two slots find each other.
 */
#include "game/hub/IconSkill.h"

namespace game {

void IconSkill::LoadInfor(const SkillConfig& config) {
    auto* item = GetGameObject().GetComponentInChildren<DragableItem>(true);
    skillItem = engine::Ref<DragableItem>(item);
    if (item) item->skillType = config.type;
    skillConfig = config;
}

void IconSkill::SetActiveIcon(bool active) {
    if (auto* i = iconSkill.Get()) i->SetEnabled(active);
}

bool IconSkill::CheckActiveIcon() const {
    auto* i = iconSkill.Get();
    return i && i->IsEnabled();
}

void IconSkill::OnDrop(engine::PointerEventData& e) {
    engine::GameObject* dragged = e.pointerDrag.Get();
    auto* item = dragged ? dragged->GetComponent<DragableItem>() : nullptr;
    if (!item) return;
    engine::GameObject* formerGo = item->parentAfterDrag.Get();
    auto* former = formerGo ? formerGo->GetComponent<IconSkill>() : nullptr;
    // The displaced icon is reparented at once, while the dragged one only has its new parent
    // recorded. An icon dropped back on its own slot skips both branches, so the slot keeps it.
    if (auto* held = skillItem.Get(); held && held != item) {
        held->parentAfterDrag = engine::Ref<engine::GameObject>(formerGo);
        held->Transform().SetParent(formerGo);
        if (former) former->skillItem = engine::Ref<DragableItem>(held);
    } else if (former && former != this) {
        former->skillItem = nullptr;
    }
    item->parentAfterDrag = engine::Ref<engine::GameObject>(&GetGameObject());
    skillItem = engine::Ref<DragableItem>(item);
}

}  // namespace game
