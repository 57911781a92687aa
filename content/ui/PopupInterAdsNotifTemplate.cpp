/*
 * Assembles the countdown card and connects its ring, timer text and gem to
 * game::PopupInterAdsNotif. The panel has to drive the ring's fill and the text; nothing counts
 * down here.
 */
#include "content/ui/PopupInterAdsNotifTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/services/PopupInterAdsNotif.h"

namespace content {

void BuildPopupInterAdsNotif(engine::GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupInterAdsNotif>(go);
    Theme::Dim(go);
    engine::GameObject& window = Theme::Card(go, "Window", {700, 560}, {0, 0}, "Break time")->GetGameObject();
    // The ring drains from full to empty over the countdown, clockwise from the top.
    Theme::Shape(window, "Track", engine::SpriteShape::Ring, Theme::Colors().inset, {240, 240}, {0, 40});
    // Same size and centre as the track and created after it, so a full ring hides the track and
    // draining uncovers it.
    auto* ring =
        Theme::Shape(window, "Fill", engine::SpriteShape::Ring, Theme::Colors().accent, {240, 240}, {0, 40});
    // The fill method and origin below matter only while the image type is Filled.
    ring->type = engine::Image::Type::Filled;
    ring->fillMethod = engine::Image::FillMethod::Radial360;
    ring->fillOrigin = 2;
    Theme::Icon(window, "AdIcon", ThemeIcon::Ad, 110, {0, 40});
    auto* timer = Theme::Text(window, "Timer", "Ads in 2s", ThemeText::Title, ThemeSurface::Panel, {620, 100},
                              {0, -130});
    engine::GameObject* gem = Theme::Icon(window, "GemImg", ThemeIcon::Gem, 70, {-60, -215});
    // This text is fixed and no reference to it is kept, so a change to the reward amount has to
    // be repeated here.
    Theme::Text(window, "GemReward", "+2", ThemeText::Number, ThemeSurface::Panel, {140, 80}, {40, -215});
    panel->fill = engine::Ref<engine::Image>(ring);
    panel->timer = engine::Ref<engine::Label>(timer);
    panel->gemImg = engine::Ref<engine::GameObject>(gem);
}

}  // namespace content
