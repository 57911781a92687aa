// The panel templates of the game, one builder per panel type; the panel manager builds from them.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/UiPanelType.h"

namespace content {

class PanelTemplateRegistry {
public:
    // The builder fills the panel's root object; the template is named after the type. A second
    // registration of a type replaces the first.
    void Register(game::UiPanelType type, std::function<void(engine::GameObject&)> build);
    // A builder used only while the type has no Register of its own, whichever comes first: a
    // station can open its panel type before that panel is written.
    void RegisterStandIn(game::UiPanelType type, std::function<void(engine::GameObject&)> build);
    bool IsStandIn(game::UiPanelType type) const;
    const engine::Template* Find(game::UiPanelType type) const;
    // In type order, a real template before a stand-in of its type.
    std::vector<engine::Template> Templates() const;
    std::vector<game::UiPanelType> Types() const;

    // Every panel the game's content defines.
    static PanelTemplateRegistry Default();

private:
    std::map<game::UiPanelType, engine::Template> _templates;
    std::map<game::UiPanelType, engine::Template> _standIns;
};

// The root every panel template starts from: a full-screen rectangle with the panel's own
// canvas and the panel component, whose root is that canvas.
template <class T>
T* BuildPanelRoot(engine::GameObject& go) {
    engine::RectTransform::Of(go).Stretch();
    auto* canvas = go.AddComponent<engine::Canvas>();
    auto* panel = go.AddComponent<T>();
    panel->root = engine::Ref<engine::Canvas>(canvas);
    return panel;
}

}  // namespace content
