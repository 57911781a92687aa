// A titled card that a hub station opens while the panel of its type is still to come: it shows
// what the station is and lets the avatar walk again when it closes.
#pragma once

#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

template <UiPanelType Id>
class StandInPanel : public TypedPanel<StandInPanel<Id>, Id> {
public:
    engine::Ref<engine::Button> btnClose;

    void RegisterEvent() override {
        if (auto* b = btnClose.Get()) b->onClick.template AddListener<UIPanel>(this, &UIPanel::Close);
    }
    void UnregisterEvent() override {
        if (auto* b = btnClose.Get()) b->onClick.template RemoveListener<UIPanel>(this, &UIPanel::Close);
    }
    void Close() override {
        TypedPanel<StandInPanel<Id>, Id>::Close();
        if (auto* gm = GameManager::Instance()) gm->playerCanMove = true;
    }
};

}  // namespace game
