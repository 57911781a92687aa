#include "content/ui/PopupReviveTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/combat/PopupRevive.h"

namespace content {

void BuildPopupRevive(engine::GameObject& go) {
    using engine::UiFactory;
    engine::Engine& e = go.GetEngine();
    auto* panel = BuildPanelRoot<game::PopupRevive>(go);
    auto* dim = UiFactory::CreateImage(e, "Dim", &go, {1080, 1920});
    dim->color = {0, 0, 0, 0.65f};
    auto* window = UiFactory::CreateImage(e, "Window", &go, {860, 820});
    window->color = {0.16f, 0.18f, 0.26f, 1};
    engine::GameObject* w = &window->GetGameObject();
    auto* title = UiFactory::CreateLabel(e, "Title", w, "Revive?", {700, 100}, {0, 300});
    title->color = {1, 1, 1, 1};
    auto* heart = UiFactory::CreateImage(e, "Heart", w, {220, 200}, {0, 90});
    heart->color = {0.9f, 0.25f, 0.35f, 1};
    auto* hint =
        UiFactory::CreateLabel(e, "Hint", w, "Watch an ad to fight the boss again", {760, 70}, {0, -80});
    hint->color = {0.92f, 0.92f, 0.95f, 1};
    auto* revive = UiFactory::CreateButton(e, "BtnRevive", w, {420, 130}, {0, -220}, "Revive (ad)");
    if (auto* img = revive->GetGameObject().GetComponent<engine::Image>())
        img->color = {0.2f, 0.62f, 0.3f, 1};
    auto* close = UiFactory::CreateButton(e, "BtnClose", w, {300, 90}, {0, -350}, "No thanks");
    if (auto* img = close->GetGameObject().GetComponent<engine::Image>())
        img->color = {0.85f, 0.86f, 0.9f, 1};
    panel->btnRevive = engine::Ref<engine::Button>(revive);
    panel->btnClose = engine::Ref<engine::Button>(close);
}

}  // namespace content
