/*
 * Builds the skill popup: an empty content group for the cells, a detail area under it and a close
 * button. The cells are not created here; the panel receives a template made of a name and the
 * cell builder. Detail labels start empty for the panel to fill. Cell and detail builders both
 * store their widgets in the references of the component that drives them.
 */
#include "content/ui/PopupSkillSortTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/hub/PopupSkillSort.h"
#include "game/hub/SkillPreview.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Ref;

// Shared by the cell's root and both borders, so these stay aligned when it changes.
constexpr glm::vec2 kCell{140, 140};

// Builds one cell on an object supplied by whoever uses the template. It relies on nothing but
// that object and the theme, so it can run once for each cell.
void BuildCell(GameObject& go) {
    engine::RectTransform::Of(go).sizeDelta = kCell;
    auto* cell = go.AddComponent<game::SkillPreview>();
    // The two borders have the same size and place. The select border starts hidden, so a new cell
    // looks unselected.
    auto* select =
        Theme::Shape(go, "SelectBorder", engine::SpriteShape::RoundedRect, Theme::Colors().accent, kCell);
    auto* normal =
        Theme::Shape(go, "NormalBorder", engine::SpriteShape::RoundedRect, Theme::Colors().panelShade, kCell);
    select->GetGameObject().SetActive(false);
    // The face is 16 smaller than the cell, 124 by 124, so a rim of 8 of the border shows on each
    // side. It is created after the borders so that it covers their middle.
    auto* face =
        Theme::Shape(go, "Face", engine::SpriteShape::RoundedRect, Theme::Colors().inset, kCell - 16.f);
    face->raycastTarget = true;
    auto* button = face->GetGameObject().AddComponent<engine::Button>();
    // The button is added by hand, so it must be told which graphic to tint or swap for its
    // states.
    button->targetGraphic = Ref<engine::Graphic>(face);
    cell->previewButton = Ref<engine::Button>(button);
    cell->icon = Ref<engine::Image>(
        Theme::Shape(go, "SkillIcon", engine::SpriteShape::Burst, Theme::Colors().ad, {96, 96}));
    cell->lockIcon = Ref<GameObject>(Theme::Icon(go, "LockIcon", ThemeIcon::Lock, 64));
    cell->iconUpgrade = Ref<GameObject>(Theme::Icon(go, "IconUpgrade", ThemeIcon::Star, 40, {48, 48}));
    cell->selectBorder = Ref<GameObject>(&select->GetGameObject());
    cell->normalBorder = Ref<GameObject>(&normal->GetGameObject());
}

// Fills the lower part of the window. The group is centred at -440 and its plates are 300 high, so
// they span -590 to -290, inside the window's lower edge at -700.
void BuildDetail(GameObject& window, game::PopupSkillSort& panel) {
    GameObject& detail = Theme::Group(window, "Detail", {0, -440});
    // The unlocked and locked plates overlap exactly and both start visible; the later one covers
    // the other until the panel hides one.
    panel.unlockBg = Ref<GameObject>(
        &Theme::Shape(detail, "UnlockBg", engine::SpriteShape::RoundedRect, Theme::Colors().inset, {820, 300})
             ->GetGameObject());
    panel.lockBg = Ref<GameObject>(&Theme::Shape(detail, "LockBg", engine::SpriteShape::RoundedRect,
                                                 Theme::Colors().secondary, {820, 300})
                                        ->GetGameObject());
    panel.currentIcon = Ref<engine::Image>(Theme::Shape(detail, "CurrentIcon", engine::SpriteShape::Burst,
                                                        Theme::Colors().ad, {110, 110}, {-320, 50}));
    // Captures the detail group by reference, so it must not be kept beyond this function.
    auto line = [&](const std::string& name, const std::string& text, ThemeText style, glm::vec2 size,
                    glm::vec2 at) {
        return Ref<engine::Label>(Theme::Text(detail, name, text, style, ThemeSurface::Panel, size, at));
    };
    panel.currentSkillInfor = line("CurrentSkillInfor", "", ThemeText::Caption, {600, 100}, {60, 70});
    Theme::Text(detail, "DamageCaption", "DAMAGE", ThemeText::Caption, ThemeSurface::Panel, {240, 44},
                {-270, -40});
    panel.currentSkilllDamage = line("CurrentSkilllDamage", "", ThemeText::Body, {200, 56}, {-270, -90});
    Theme::Text(detail, "CooldownCaption", "COOLDOWN", ThemeText::Caption, ThemeSurface::Panel, {280, 44},
                {-20, -40});
    panel.currentSkillCooldown = line("CurrentSkillCooldown", "", ThemeText::Body, {200, 56}, {-20, -90});
    panel.lvUnlock = line("LvUnlock", "", ThemeText::Caption, {300, 56}, {235, -90});
}

}  // namespace

void BuildPopupSkillSort(engine::GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupSkillSort>(go);
    Theme::Dim(go);
    GameObject& window = Theme::Card(go, "Window", {900, 1400}, {0, 20}, "Skills")->GetGameObject();
    panel->content = Ref<GameObject>(&Theme::Group(window, "Content", {0, 440}));
    panel->skillIconTemplate = {"SkillCell", BuildCell};
    BuildDetail(window, *panel);
    // Parented to the popup root and not to the window, so its position ignores the window's
    // offset of 20: y = 650 here is 630 from the window's centre.
    panel->btnClose =
        Ref<engine::Button>(Theme::Button(go, "BtnCloseSkills", ThemeButton::Close, {110, 110}, {400, 650}));
}

}  // namespace content
