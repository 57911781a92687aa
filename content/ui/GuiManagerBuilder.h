// Builds the panel manager's object as scene 1 holds it: the root canvas, its four layers, the
// tutorial overlay and the loading overlay.
#pragma once

#include "content/ui/PanelTemplateRegistry.h"
#include "engine/core/Engine.h"
#include "game/core/ui/GUIManager.h"

namespace content {

class GuiManagerBuilder {
public:
    // Sort orders of the layers: screens, the tutorial overlay, popups, notifications, loading. The
    // overlay points at a screen's control; a popup that opens meanwhile reads above its dim.
    static constexpr int kScreenOrder = 0;
    static constexpr int kTutorialOrder = 5;
    static constexpr int kPopupOrder = 10;
    static constexpr int kNotifyOrder = 20;
    static constexpr int kLoadingOrder = 30;

    static game::GUIManager* Build(engine::Engine& engine, const PanelTemplateRegistry& registry);
};

}  // namespace content
