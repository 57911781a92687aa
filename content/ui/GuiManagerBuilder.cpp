/*
 * Builds the panel manager's object tree and then wires it into a GUIManager. The canvases come
 * first, with the tutorial overlay and the loading overlay made by their own helpers; the manager
 * component is added last, when all it refers to exists. Which layer covers which is decided by
 * the sort orders passed in, not by the order of creation. Both overlays are left inactive.
 */
#include "content/ui/GuiManagerBuilder.h"

#include "content/ui/Theme.h"
#include "engine/render/SpriteShape.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/core/ui/TutorialPanel.h"
#include "game/core/ui/UILoading.h"

namespace content {
namespace {
using engine::UiFactory;

// The hole's width at scale 1, and how far from its middle the pointer stands, just outside the
// hole at its full scale.
constexpr float kHoleSize = 300;
// Half the hole at its default scale plus 50 units of air: a scale of 1 would give 150 + 50 = 200.
constexpr float kHandReach = 0.5f * kHoleSize * game::TutorialPanel::kDefaultHoleScale + 50;

// Makes an image that lets presses through to what lies under it. The caller sets sprite and
// colour.
engine::Image* Dim(engine::Engine& e, const std::string& name, engine::GameObject* parent, glm::vec2 size) {
    auto* img = UiFactory::CreateImage(e, name, parent, size);
    img->raycastTarget = false;  // the overlay dims; it does not take presses
    return img;
}

// Builds the overlay that darkens the screen around one or two holes and points at them with a
// hand. It is a canvas of its own, so its sort order can place it between screens and popups.
game::TutorialPanel* BuildTutorial(engine::Engine& e, engine::GameObject* parent) {
    auto* canvas = UiFactory::CreateCanvas(e, "TutorialPanel", parent, GuiManagerBuilder::kTutorialOrder);
    engine::GameObject* go = &canvas->GetGameObject();
    auto* tut = go->AddComponent<game::TutorialPanel>();
    // The hole's dim reaches thousands of units past it, so it darkens the screen wherever it is.
    auto* hole = Dim(e, "TutorialHole", go, glm::vec2(kHoleSize / engine::SpriteShapes::kHoleShare));
    hole->sprite = engine::SpriteShapes::Name(engine::SpriteShape::Hole);
    hole->color = glm::vec4(0, 0, 0, 0.75f);
    // The size is that of the whole image: dividing by the hole's share of it leaves the hole
    // itself kHoleSize wide.
    auto* hole2 = Dim(e, "TutorialHole2", go, glm::vec2(kHoleSize / engine::SpriteShapes::kHoleShare));
    hole2->sprite = hole->sprite;
    hole2->color = hole->color;
    // Unturned it points right at the hole from its left; a quarter turn clockwise puts it above,
    // pointing down.
    engine::GameObject* hand = UiFactory::CreateObject(e, "HandPoint", go, {160, 160});
    // The triangle is set off to the left of its parent's origin. Turning the parent therefore
    // swings it around the hole with its tip towards the middle, and placing the parent at the
    // hole's centre is enough.
    Theme::Shape(*hand, "HandPointTip", engine::SpriteShape::Triangle, Theme::Colors().star, {110, 110},
                 {-kHandReach, 0});
    tut->tutorialHole = engine::Ref<engine::GameObject>(&hole->GetGameObject());
    tut->tutorialHole2 = engine::Ref<engine::GameObject>(&hole2->GetGameObject());
    tut->handPoint = engine::Ref<engine::GameObject>(hand);
    go->SetActive(false);
    return tut;
}

// Builds the loading overlay: a stretched background, a label and a progress bar below it.
game::UILoading* BuildLoading(engine::Engine& e, engine::GameObject* layer) {
    auto* canvas = UiFactory::CreateCanvas(e, "UILoading", layer);
    canvas->overrideSorting = false;  // drawn as part of the loading layer
    engine::GameObject* go = &canvas->GetGameObject();
    auto* loading = go->AddComponent<game::UILoading>();
    loading->root = engine::Ref<engine::Canvas>(canvas);
    engine::GameObject* bg = UiFactory::CreateStretched(e, "LoadingBg", go);
    auto* bgImg = bg->AddComponent<engine::Image>();
    bgImg->sprite = "loading_bg";
    const Theme::Palette& colors = Theme::Colors();
    bgImg->color = colors.dark;
    loading->loadingBg = engine::Ref<engine::Image>(bgImg);
    auto* label = Theme::Text(*go, "LoadingLb", "Loading...", ThemeText::Body, ThemeSurface::Dark, {800, 80},
                              {0, -700});
    loading->loadingLb = engine::Ref<engine::Label>(label);
    auto* bar = UiFactory::CreateSlider(e, "ProgressBar", go, {800, 40}, {0, -780});
    // The bar reports progress, so the player must not be able to drag it.
    bar->interactable = false;
    auto* track = bar->GetGameObject().GetComponent<engine::Image>();
    track->color = colors.track;
    track->sprite = engine::SpriteShapes::Name(engine::SpriteShape::Pill);
    // The fill is looked up by the path of names inside the slider; if those names change, the
    // block is skipped and the fill keeps its default look.
    if (auto* fill = bar->GetTransform().Find("Fill Area/Fill")) {
        auto* fillImg = fill->GetComponent<engine::Image>();
        fillImg->color = colors.accent;
        fillImg->sprite = track->sprite;
    }
    // A bar that only shows progress has no knob.
    if (auto* handle = bar->GetTransform().Find("Handle Slide Area/Handle"))
        handle->GetComponent<engine::Image>()->SetEnabled(false);
    loading->progressBar = engine::Ref<engine::Slider>(bar);
    go->SetActive(false);
    return loading;
}
}  // namespace

// Returns the manager component; the objects belong to the engine, and the manager holds
// references to them.
game::GUIManager* GuiManagerBuilder::Build(engine::Engine& e, const PanelTemplateRegistry& registry) {
    // The fields of the manager are filled before the matching EndBatch, so new parts and their
    // wiring belong between the two calls.
    e.BeginBatch();
    engine::GameObject* go = e.CreateGameObject("GUIManager");
    auto* root = UiFactory::CreateCanvas(e, "Canvas", go);
    engine::GameObject* r = &root->GetGameObject();
    auto* screen = UiFactory::CreateCanvas(e, "LayerScreen", r, kScreenOrder);
    auto* popup = UiFactory::CreateCanvas(e, "LayerPopup", r, kPopupOrder);
    // Created after the popup layer yet sorted below it, 5 against 10, so a popup covers the
    // tutorial's dim.
    auto* tutorial = BuildTutorial(e, r);
    auto* notify = UiFactory::CreateCanvas(e, "LayerNotify", r, kNotifyOrder);
    auto* loadingLayer = UiFactory::CreateCanvas(e, "LayerLoading", r, kLoadingOrder);
    // Needs the layer's object as its parent, so the loading layer has to exist first.
    auto* loading = BuildLoading(e, &loadingLayer->GetGameObject());

    auto* gui = go->AddComponent<game::GUIManager>();
    gui->root = engine::Ref<engine::Canvas>(root);
    gui->rootRect = engine::Ref<engine::RectTransform>(r->GetComponent<engine::RectTransform>());
    gui->layerScreen = engine::Ref<engine::Canvas>(screen);
    gui->layerPopup = engine::Ref<engine::Canvas>(popup);
    gui->layerNotify = engine::Ref<engine::Canvas>(notify);
    gui->layerLoading = engine::Ref<engine::Canvas>(loadingLayer);
    gui->tutorialPanel = engine::Ref<game::TutorialPanel>(tutorial);
    gui->loadingUi = engine::Ref<game::UILoading>(loading);
    // Gives the manager the registry's templates for the panels, none of which is built here.
    gui->SetPanelTemplates(registry.Templates());
    e.EndBatch();
    return gui;
}

}  // namespace content
