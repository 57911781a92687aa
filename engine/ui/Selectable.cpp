#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData& /*e*/) {
    if (IsInteractable()) _pressed = true;
}

void Selectable::OnPointerUp(PointerEventData& /*e*/) {
    _pressed = false;
}

}  // namespace engine
