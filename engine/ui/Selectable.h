// Base of the controls a player presses: interactable or not, pressed or not.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;

    // Its own flag and every canvas group above it allow interaction.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDisable() override { _pressed = false; }

private:
    bool _pressed = false;
};

}  // namespace engine
