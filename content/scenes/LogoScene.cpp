#include "content/scenes/LogoScene.h"

#include "content/ui/Theme.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/scene/LogoSceneController.h"

namespace content {

void BuildLogoScene(engine::Engine& engine) {
    auto* cam = engine.CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->backgroundColor = {1, 1, 1, 1};
    cam->GetTransform().localPosition = {0, 0, -10};

    using engine::UiFactory;
    auto* canvas = UiFactory::CreateCanvas(engine, "Canvas");
    auto* root = &canvas->GetGameObject();
    const Theme::Palette& colors = Theme::Colors();
    auto* backdrop = UiFactory::CreateImage(engine, "Backdrop", root, {1080, 1920});
    backdrop->color = colors.dark;
    engine::RectTransform::Of(backdrop->GetGameObject()).Stretch();
    auto* badge =
        Theme::Shape(*root, "Logo", engine::SpriteShape::RoundedRect, colors.accent, {520, 520}, {0, 120});
    Theme::Icon(badge->GetGameObject(), "Star", ThemeIcon::Star, 300);
    auto* title =
        Theme::Text(*root, "Title", "REHEARSAL", ThemeText::Title, ThemeSurface::Dark, {900, 160}, {0, -260});
    title->fontSize = 110;
    auto* cover = UiFactory::CreateImage(engine, "Fade", root, {1080, 1920});
    engine::RectTransform::Of(cover->GetGameObject()).Stretch();
    cover->color = {0, 0, 0, 1};
    cover->raycastTarget = false;

    auto* controller =
        engine.CreateGameObject("LogoSceneController")->AddComponent<game::LogoSceneController>();
    controller->fade = engine::Ref<engine::Image>(cover);
}

}  // namespace content
