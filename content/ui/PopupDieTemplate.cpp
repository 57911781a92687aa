#include "content/ui/PopupDieTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/combat/PopupDie.h"

namespace content {

void BuildPopupDie(engine::GameObject& go) {
    using engine::UiFactory;
    engine::Engine& e = go.GetEngine();
    auto* panel = BuildPanelRoot<game::PopupDie>(go);
    auto* dim = UiFactory::CreateImage(e, "Dim", &go, {1080, 1920});
    dim->color = {0, 0, 0, 0.65f};
    auto* window = UiFactory::CreateImage(e, "Window", &go, {860, 760});
    window->color = {0.16f, 0.18f, 0.26f, 1};
    engine::GameObject* w = &window->GetGameObject();
    auto* title = UiFactory::CreateLabel(e, "Title", w, "Defeated", {700, 100}, {0, 270});
    title->color = {1, 1, 1, 1};
    auto* hint = UiFactory::CreateLabel(e, "Hint", w, "Power up and try again", {760, 70}, {0, 120});
    hint->color = {0.92f, 0.92f, 0.95f, 1};
    auto* keep = UiFactory::CreateButton(e, "BtnKeepGoing", w, {420, 130}, {0, -80}, "Keep going");
    if (auto* img = keep->GetGameObject().GetComponent<engine::Image>()) img->color = {0.2f, 0.62f, 0.3f, 1};
    auto* home = UiFactory::CreateButton(e, "BtnHome", w, {300, 100}, {0, -250}, "Home");
    if (auto* img = home->GetGameObject().GetComponent<engine::Image>()) img->color = {0.85f, 0.86f, 0.9f, 1};
    panel->btnKeepGoing = engine::Ref<engine::Button>(keep);
    panel->btnHome = engine::Ref<engine::Button>(home);
}

}  // namespace content
