#include "game/hub/DragableItem.h"

namespace game {

void DragableItem::OnBeginDrag(engine::PointerEventData& /*e*/) {
    engine::Transform& t = Transform();
    parentAfterDrag = engine::Ref<engine::GameObject>(t.GetParent());
    engine::GameObject* root = t.GetParent();
    while (root && root->GetTransform().GetParent()) root = root->GetTransform().GetParent();
    if (root) t.SetParent(root);
    t.SetAsLastSibling();
    if (auto* i = img.Get()) i->raycastTarget = false;
}

void DragableItem::OnDrag(engine::PointerEventData& e) {
    engine::Transform& t = Transform();
    glm::vec2 at = e.hitCamera ? e.position : e.canvasPosition;
    t.SetPosition(glm::vec3(at, t.GetPosition().z));
}

void DragableItem::OnEndDrag(engine::PointerEventData& /*e*/) {
    Transform().SetParent(parentAfterDrag.Get());
    if (auto* i = img.Get()) i->raycastTarget = true;
}

}  // namespace game
