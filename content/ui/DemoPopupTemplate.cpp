/*
 * Builds three popups from one card routine, which differ in panel type, wording, size, place and
 * the pair of animations. DemoCard makes the panel root first, then the dim and the window, and
 * last hands the close button and the animation to the panel's fields.
 */
#include "content/ui/DemoPopupTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "game/core/ui/PanelAnim.h"
#include "game/hud/demo/DemoBottomPopup.h"
#include "game/hud/demo/DemoPopup.h"
#include "game/hud/demo/DemoSidePopup.h"

namespace content {
namespace {

using In = game::PanelAnim::AnimInType;
using Out = game::PanelAnim::AnimOutType;

// A card with its title, a line on what it shows, and its close button, animated in and out.
template <class T>
void DemoCard(engine::GameObject& go, const std::string& title, const std::string& body, glm::vec2 size,
              glm::vec2 at, In in, Out out) {
    // T is the panel class of the popup; it must have btnClose and panelAnimator, which are filled
    // below.
    auto* panel = BuildPanelRoot<T>(go);
    Theme::Dim(go);
    engine::Image* card = Theme::Card(go, "Window", size, at, title);
    engine::GameObject& window = card->GetGameObject();
    Theme::Text(window, "Body", body, ThemeText::Body, ThemeSurface::Panel, {size.x - 100, 160}, {0, 0});
    // Measured from the window's bottom edge, so it follows the height: 620 gives y -210, 1100
    // gives -450.
    auto* close = Theme::Button(window, "BtnClose", ThemeButton::Secondary, {300, 110},
                                {0, -size.y * 0.5f + 100}, "Close");
    panel->btnClose = engine::Ref<engine::Button>(close);
    auto* anim = go.AddComponent<game::PanelAnim>();
    anim->animIn = in;
    anim->animOut = out;
    // The animation component sits on the root but is given the window alone, as the dim is the
    // window's sibling and not part of what moves.
    anim->popup = engine::Ref<engine::RectTransform>(&engine::RectTransform::Of(window));
    panel->panelAnimator = engine::Ref<game::PanelAnim>(anim);
}

}  // namespace

void BuildDemoPopup(engine::GameObject& go) {
    DemoCard<game::DemoPopup>(go, "Demo popup", "Grows from the middle and shrinks away", {820, 620}, {0, 0},
                              In::FromScale, Out::ToScale);
}

void BuildDemoBottomPopup(engine::GameObject& go) {
    DemoCard<game::DemoBottomPopup>(go, "Bottom popup", "Rises from the bottom edge", {1000, 560}, {0, -560},
                                    In::FromBot, Out::ToBot);
}

void BuildDemoSidePopup(engine::GameObject& go) {
    DemoCard<game::DemoSidePopup>(go, "Side popup", "Slides in from the right", {620, 1100}, {200, 0},
                                  In::FromRight, Out::ToRight);
}

}  // namespace content
