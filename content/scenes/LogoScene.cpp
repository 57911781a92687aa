#include "content/scenes/LogoScene.h"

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
    auto* backdrop = UiFactory::CreateImage(engine, "Backdrop", root, {1080, 1920});
    backdrop->color = {0.10f, 0.12f, 0.20f, 1};
    engine::RectTransform::Of(backdrop->GetGameObject()).Stretch();
    auto* badge = UiFactory::CreateImage(engine, "Logo", root, {520, 520}, {0, 120});
    badge->color = {0.95f, 0.55f, 0.15f, 1};
    auto* title = UiFactory::CreateLabel(engine, "Title", root, "REHEARSAL", {900, 160}, {0, -260});
    title->fontSize = 110;
    title->color = {1, 1, 1, 1};
    title->alignment = engine::TextAnchor::MiddleCenter;
    auto* cover = UiFactory::CreateImage(engine, "Fade", root, {1080, 1920});
    engine::RectTransform::Of(cover->GetGameObject()).Stretch();
    cover->color = {0, 0, 0, 1};
    cover->raycastTarget = false;

    auto* controller =
        engine.CreateGameObject("LogoSceneController")->AddComponent<game::LogoSceneController>();
    controller->fade = engine::Ref<engine::Image>(cover);
}

}  // namespace content
