/*
 * Assembles the pet shop: a stack of rows above an info box for one pet. Rows are not created
 * here; game::PopupPetsShop gets BuildRow as a template and petTrans as the parent to spawn them
 * under. Each row carries its own game::PetUI with references to its parts, while the info box
 * writes straight into the panel's fields. Both offer overlapping alternatives, such as price
 * against ad text or skill against no skill, for the game code to pick from.
 */
#include "content/ui/PopupPetsShopTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/hub/PetUI.h"
#include "game/hub/PopupPetsShop.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Ref;

constexpr glm::vec2 kRow{600, 88};
constexpr float kRowGap = 8;

// A row: pressing it chooses (or previews) its pet; its gem button buys it.
void BuildRow(GameObject& go) {
    auto& rect = engine::RectTransform::Of(go);
    rect.sizeDelta = kRow;
    auto* row = go.AddComponent<game::PetUI>();
    auto* well = Theme::Shape(go, "RowWell", engine::SpriteShape::RoundedRect, Theme::Colors().inset, kRow);
    // The well is the surface that catches presses for the whole row, so it has to be a raycast
    // target for the button on it to work.
    well->raycastTarget = true;
    auto* press = well->GetGameObject().AddComponent<engine::Button>();
    press->targetGraphic = Ref<engine::Graphic>(well);
    row->selectButton = Ref<engine::Button>(press);
    auto* claim =
        Theme::Shape(go, "Claim", engine::SpriteShape::RoundedRect, Theme::Colors().accent, kRow + 10.f);
    // Ten units larger than the row in both directions, the claim plate must lie behind the well
    // so that just a rim of 5 shows; created after the well, it would otherwise cover it.
    claim->GetTransform().SetAsFirstSibling();
    row->claim = Ref<GameObject>(&claim->GetGameObject());
    // Small enough that the pets whose pictures are drawn up to three times larger still fit the row.
    row->icon = Ref<engine::Image>(
        Theme::Shape(go, "PetIcon", engine::SpriteShape::Circle, Theme::Colors().heart, {28, 28}, {-235, 0}));
    row->petLabel = Ref<engine::Label>(
        Theme::Text(go, "PetLabel", "", ThemeText::Body, ThemeSurface::Panel, {200, 60}, {-80, 0}));
    row->selected = Ref<GameObject>(Theme::Icon(go, "Selected", ThemeIcon::Star, 64, {220, 0}));
    // A sibling created after the well, so it takes presses in its own area instead of passing
    // them on as a row selection. It covers x 45 to 255 and so overlaps the star at 220 and the ad
    // text at 150; these are states of one slot.
    auto* buy =
        Theme::Button(go, "BtnBuyPet", ThemeButton::Primary, {210, 76}, {150, 0}, "0", ThemeIcon::Gem);
    row->buyByGem = Ref<GameObject>(&buy->GetGameObject());
    row->gemRequire = Ref<engine::Label>(Theme::ButtonLabel(*buy));
    // Holds just a text and no button of its own, grouped so that it can be toggled as one.
    GameObject& ads = Theme::Group(go, "BuyByAds", {150, 0});
    row->buyByAds = Ref<GameObject>(&ads);
    row->notClaimByGem = Ref<engine::Label>(
        Theme::Text(ads, "NotClaimByGem", "", ThemeText::Caption, ThemeSurface::Panel, {300, 80}, {0, 0}));
}

void BuildInfo(GameObject& window, game::PopupPetsShop& panel) {
    GameObject& info = Theme::Group(window, "PetInfo", {0, -480});
    Theme::Shape(info, "InfoWell", engine::SpriteShape::RoundedRect, Theme::Colors().inset, {820, 330});
    panel.petIcon = Ref<engine::Image>(Theme::Shape(info, "PetInfoIcon", engine::SpriteShape::Circle,
                                                    Theme::Colors().heart, {40, 40}, {-330, 40}));
    // Shares font, height and parent among all lines of the box. It captures by reference, which
    // is fine because it is used only inside this function.
    auto line = [&](const std::string& name, const std::string& text, glm::vec2 at, float width = 300) {
        return Theme::Text(info, name, text, ThemeText::Body, ThemeSurface::Panel, {width, 56}, at);
    };
    panel.petName = Ref<engine::Label>(line("PetName", "", {0, 120}, 500));
    line("AtkCaption", "ATTACK", {-60, 55}, 360);
    panel.petAtk = Ref<engine::Label>(line("PetAtk", "0", {230, 55}, 200));
    line("SpeedCaption", "ATTACK SPEED", {-60, 0}, 360);
    panel.petAtkSpeed = Ref<engine::Label>(line("PetAtkSpeed", "1", {230, 0}, 200));
    // Nearly the same place as the skill description below, so one replaces the other. It is kept
    // as an object because its text never needs to change, just its visibility.
    panel.noneSkill = Ref<GameObject>(&line("NoneSkill", "NO SKILL", {0, -75}, 500)->GetGameObject());
    panel.petSkillDes = Ref<engine::Label>(line("PetSkillDes", "", {0, -65}, 760));
    // The caption is referenced as well as the value, so both can disappear for a pet without a
    // skill.
    panel.coolDownText =
        Ref<GameObject>(&line("CoolDownText", "COOLDOWN", {-60, -122}, 360)->GetGameObject());
    panel.petSkillCooldown = Ref<engine::Label>(line("PetSkillCooldown", "0", {230, -122}, 200));
}

}  // namespace

void BuildPopupPetsShop(engine::GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupPetsShop>(go);
    Theme::Dim(go);
    GameObject& window = Theme::Card(go, "Window", {900, 1560}, {0, 20}, "Pet Shop")->GetGameObject();
    GameObject& rows = Theme::Group(window, "PetTrans", {0, 148});
    // Room for nine rows at 88 + 8 = 96 each, 864 in all. Around y 148 that spans 580 down to
    // -284, just above the info box, whose top is at -315; a tenth row would run into it.
    engine::RectTransform::Of(rows).sizeDelta = {kRow.x, 9 * (kRow.y + kRowGap)};
    auto* stack = rows.AddComponent<engine::VerticalLayoutGroup>();
    stack->spacing = kRowGap;
    stack->childAlignment = engine::TextAnchor::UpperCenter;
    // Width and height control are off so that rows keep the size set in BuildRow; with
    // UpperCenter a shorter list still begins at the top.
    stack->childControlWidth = false;
    stack->childControlHeight = false;
    stack->childForceExpandWidth = false;
    panel->petTrans = Ref<GameObject>(&rows);
    panel->petItemTemplate = {"PetRow", BuildRow};
    BuildInfo(window, *panel);
    // Parented to the root, whose centre is 20 below the window's. Its top at -645 clears the info
    // box, which ends at -625 in the same coordinates.
    auto* back = Theme::Button(go, "BtnBackPetShop", ThemeButton::Secondary, {300, 100}, {0, -695}, "Back");
    panel->btnBack = Ref<engine::Button>(back);
    GameObject& hand = Theme::Group(window, "HandTut", {300, -700});
    Theme::Icon(hand, "Hand", ThemeIcon::Star, 60);
    // The tutorial hand is hidden until the panel asks for it; it sits to the right of the back
    // button.
    hand.SetActive(false);
    panel->handTut = Ref<GameObject>(&hand);
    auto* fx = window.GetEngine().CreateGameObject("UnlockPetsEffect", &window);
    // The emitter gets no settings here, so whoever plays the effect has to configure it first.
    panel->unlockPetsEffect = Ref<engine::ParticleEmitter>(fx->AddComponent<engine::ParticleEmitter>());
}

}  // namespace content
