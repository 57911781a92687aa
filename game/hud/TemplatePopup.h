// The pattern of the small panels that only show their template: the panel base with a close
// button. `PopupTeaBreak`, `PopupTutorial`, `PopupWelcomePlayGame`, `PopupWellDone` and
// `ScreenMainMenu` are nothing more.
#pragma once

#include "engine/ui/Button.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

template <class T, UiPanelType Id>
class TemplatePopup : public TypedPanel<T, Id> {
public:
    engine::Ref<engine::Button> btnClose;

    void RegisterEvent() override {
        if (auto* b = btnClose.Get()) b->onClick.template AddListener<UIPanel>(this, &UIPanel::Close);
    }
    void UnregisterEvent() override {
        if (auto* b = btnClose.Get()) b->onClick.template RemoveListener<UIPanel>(this, &UIPanel::Close);
    }
};

class PopupTeaBreak : public TemplatePopup<PopupTeaBreak, UiPanelType::PopupTeaBreak> {};
class PopupTutorial : public TemplatePopup<PopupTutorial, UiPanelType::PopupTutorial> {};
class PopupWelcomePlayGame : public TemplatePopup<PopupWelcomePlayGame, UiPanelType::PopupWelcomePlayGame> {};
class PopupWellDone : public TemplatePopup<PopupWellDone, UiPanelType::PopupWellDone> {};
class ScreenMainMenu : public TemplatePopup<ScreenMainMenu, UiPanelType::ScreenMainMenu> {};

}  // namespace game
