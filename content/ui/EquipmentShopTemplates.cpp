/*
 * Builds the weapon and armor shops from one set of templates, with a Family supplying the words
 * and the shape in which they differ. BuildShop makes the root, then the card with its tier
 * comparison, then the back button and the hidden reward card. Along the way the parts are stored
 * in fields of the panel, so both panel classes need the same field names. Several parts overlap
 * on purpose, being alternatives for different states, and the texts here are placeholders.
 */
#include "content/ui/EquipmentShopTemplates.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/hub/PopupArmorShop.h"
#include "game/hub/PopupWeaponShop.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Ref;

// Filled by position in the two functions at the end, so the order of these fields matters: stat
// names the first multiplier of a tier and statB the second.
struct Family {
    std::string title, caption, stat, statB, rewardTitle;
    engine::SpriteShape shape;
};

// Text on the panel surface whose box height follows the style: 70 for a title, 54 for anything
// else.
engine::Label* Line(GameObject& parent, const std::string& name, const std::string& text, ThemeText style,
                    glm::vec2 at, float width = 300) {
    return Theme::Text(parent, name, text, style, ThemeSurface::Panel,
                       {width, style == ThemeText::Title ? 70.f : 54.f}, at);
}

// One tier's column: its picture, level and the two multipliers.
void Column(GameObject& parent, const std::string& side, const Family& f, glm::vec2 at,
            game::EquipmentTierView& view) {
    // Everything below is placed relative to this group, so moving a column takes one position.
    GameObject& col = Theme::Group(parent, side + "Column", at);
    Theme::Shape(col, side + "Well", engine::SpriteShape::RoundedRect, Theme::Colors().inset, {300, 420});
    // The shape stands for the picture until another is set; the view keeps the image itself, not
    // its object.
    view.icon = Ref<engine::Image>(
        Theme::Shape(col, side + "Icon", f.shape, Theme::Colors().accent, {100, 100}, {0, 140}));
    view.lvText = Ref<engine::Label>(Line(col, side + "LvText", "LV.1", ThemeText::Title, {0, 60}));
    Line(col, side + "StatA", f.stat, ThemeText::Caption, {0, 0});
    view.multiplierA = Ref<engine::Label>(Line(col, side + "MultiplierA", "x1", ThemeText::Body, {0, -45}));
    Line(col, side + "StatB", f.statB, ThemeText::Caption, {0, -100});
    view.multiplierB = Ref<engine::Label>(Line(col, side + "MultiplierB", "x1", ThemeText::Body, {0, -145}));
}

// Fills the window's comparison of tiers, the requirement line and the upgrade button. Shop must
// offer oldTier, newTier and the other fields assigned here.
template <class Shop>
void BuildInfo(GameObject& window, Shop& panel, const Family& f) {
    GameObject& info = Theme::Group(window, "Info");
    // Columns 300 wide at x -200 and 200 leave 100 units free in the middle, room for the arrow of
    // 60.
    Column(info, "Old", f, {-200, 90}, panel.oldTier);
    // Arrow and new column share this group, so one switch hides both when there is no next tier
    // to compare with.
    GameObject& next = Theme::Group(info, "NewInfor");
    panel.newInfor = Ref<GameObject>(&next);
    Theme::Shape(next, "Arrow", engine::SpriteShape::Diamond, Theme::Colors().accent, {60, 60}, {0, 90});
    Column(next, "New", f, {200, 90}, panel.newTier);
    // Takes the very place of the new column, so it and newInfor are meant to be shown one at a
    // time.
    auto* max = Line(info, "MaxInfor", "MAX LEVEL", ThemeText::Title, {200, 90}, 300);
    panel.maxInfor = Ref<GameObject>(&max->GetGameObject());
    // The caption and the level hang under one object, which lets the panel switch the whole
    // requirement line.
    GameObject& power = Theme::Group(info, "PowerRequire", {0, -180});
    panel.powerRequire = Ref<GameObject>(&power);
    Line(power, "PowerCaption", "REQUIRE POWER", ThemeText::Body, {-110, 0}, 440);
    panel.powerLvRequire =
        Ref<engine::Label>(Line(power, "PowerLvRequire", "LV.1", ThemeText::Title, {210, 0}, 260));
    panel.notEnoughPowerImg =
        Ref<GameObject>(Theme::Icon(info, "NotEnoughPower", ThemeIcon::Lock, 80, {0, -250}));
    // Lies at the same height as the power line, as its alternative, and must not be shown along
    // with it.
    panel.nextLvInfor = Ref<GameObject>(
        &Line(info, "NextLvInfor", "READY TO FORGE", ThemeText::Body, {0, -180}, 500)->GetGameObject());
    auto* buy = Theme::Button(info, "BtnUpgrade", ThemeButton::Primary, {420, 140}, {0, -330}, "Upgrade");
    panel.buttonUpgrade = Ref<GameObject>(&buy->GetGameObject());
    // The button is 140 high, so y -95 puts the price just below its lower edge; being a child,
    // the price moves and hides with the button.
    panel.gemUp = Ref<GameObject>(Theme::Icon(buy->GetGameObject(), "GemUp", ThemeIcon::Gem, 56, {-60, -95}));
    panel.gemRequireText =
        Ref<engine::Label>(Theme::Text(buy->GetGameObject(), "GemRequireText", "0", ThemeText::Body,
                                       ThemeSurface::Panel, {160, 56}, {40, -95}));
    // Sits across the row of the gem and its amount, replacing both when the upgrade costs
    // nothing.
    panel.freeUp = Ref<GameObject>(&Theme::Text(buy->GetGameObject(), "FreeUp", "FREE", ThemeText::Body,
                                                ThemeSurface::Panel, {160, 56}, {0, -95})
                                        ->GetGameObject());
    panel.cannotUpgrade =
        Ref<GameObject>(&Theme::Text(info, "CannotUpgrade", "NOT ENOUGH GEMS", ThemeText::Caption,
                                     ThemeSurface::Panel, {420, 44}, {0, -470})
                             ->GetGameObject());
}

// Builds the card that presents the new item. It hangs on the popup's root and not in the Shop
// group, so it can appear while that group is hidden.
template <class Shop>
void BuildReward(GameObject& go, Shop& panel, const Family& f) {
    GameObject& reward = Theme::Group(go, "PopupReward");
    panel.popupReward = Ref<GameObject>(&reward);
    GameObject& card = Theme::Card(reward, "RewardCard", {760, 820}, {0, 0}, f.rewardTitle)->GetGameObject();
    auto* rays =
        Theme::Shape(card, "LightImg", engine::SpriteShape::Burst, Theme::Colors().glow, {420, 420}, {0, 40});
    // Rays and item picture are centred on the same point; the rays are created first to lie
    // behind the picture.
    panel.lightImg = Ref<GameObject>(&rays->GetGameObject());
    panel.rewardIcon = Ref<engine::Image>(
        Theme::Shape(card, "RewardIcon", f.shape, Theme::Colors().accent, {200, 200}, {0, 40}));
    auto* equip = Theme::Button(card, "BtnEquip", ThemeButton::Primary, {380, 130}, {0, -300}, "Equip");
    panel.buttonEquip = Ref<GameObject>(&equip->GetGameObject());
    // Switched off after everything in it is built and referenced.
    reward.SetActive(false);
}

template <class Shop>
void BuildShop(GameObject& go, const Family& f) {
    auto* panel = BuildPanelRoot<Shop>(go);
    // The whole card and its dimming step aside while the smith forges, so the forge shows.
    GameObject& shown = Theme::Group(go, "Shop");
    // The group has to fill the popup so that the dim inside it can cover the whole area.
    engine::RectTransform::Of(shown).Stretch();
    Theme::Dim(shown);
    GameObject& window = Theme::Card(shown, "Window", {900, 1100}, {0, 40}, f.title)->GetGameObject();
    BuildInfo(window, *panel, f);
    // popupInfor is the group with card and dim, not the card alone.
    panel->popupInfor = Ref<GameObject>(&shown);
    panel->text = Ref<GameObject>(
        &Theme::Text(window, "Caption", f.caption, ThemeText::Body, ThemeSurface::Panel, {800, 60}, {0, 345})
             ->GetGameObject());
    // A child of the root, so hiding the Shop group leaves this button in place.
    auto* back = Theme::Button(go, "BtnBack", ThemeButton::Secondary, {300, 110}, {0, -620}, "Back");
    panel->buttonBack = Ref<GameObject>(&back->GetGameObject());
    BuildReward(go, *panel, f);
}

}  // namespace

void BuildPopupWeaponShop(engine::GameObject& go) {
    BuildShop<game::PopupWeaponShop>(go, {"Weapon Shop", "Forge a stronger sword", "DAMAGE", "CRIT DAMAGE",
                                          "New weapon!", engine::SpriteShape::Diamond});
}

void BuildPopupArmorShop(engine::GameObject& go) {
    BuildShop<game::PopupArmorShop>(go, {"Armor Shop", "Forge a sturdier armor", "HEALTH", "RECOVERY",
                                         "New armor!", engine::SpriteShape::Gem});
}

}  // namespace content
