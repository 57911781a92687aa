/*
 * Adds the skill column, the boosts, the auto-skill toggle, the upgrade notice, the tutorial
 * covers and the unlock cards to a play screen. The builders share no state but the PlayScreen
 * they are handed: they read parents from its fields and write references to the new parts back.
 * An empty skill bar, stage, home button or preview button means that its part is left out.
 * BuildTutorialCovers, however, uses both boost buttons without a test, so BuildBoostsAndAutoSkill
 * must run before it. Covers and unlock cards are left inactive.
 */
#include "content/ui/HudControlsTemplate.h"

#include <string>

#include "content/ui/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/hud/AutoSkill.h"
#include "game/hud/NotiUpgrade.h"
#include "game/hud/PlayScreen.h"
#include "game/hud/PowerButton.h"
#include "game/hud/SkillUI.h"
#include "game/hud/SpeedButton.h"
#include "game/hud/UnlockCard.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::UiFactory;

// The skill bar is a column at the right edge, clear of the avatar and its pet in the middle of the
// stage and of the boost, power and preview buttons along the bottom.
constexpr float kSkillX = 455;
// Centre of the first slot; the others follow downwards.
constexpr float kSkillTopY = 100;
constexpr float kSkillSize = 130;
// Ten more than kSkillSize, which is the gap between neighbouring buttons; keep it larger than the
// size or they overlap.
constexpr float kSkillStep = 140;

Ref<GameObject> RefOf(GameObject* go) {
    return Ref<GameObject>(go);
}
// Takes any component and refers to the object it sits on; null gives an empty reference, so a
// failed lookup can be passed straight in.
Ref<GameObject> RefOf(engine::Component* c) {
    return Ref<GameObject>(c ? &c->GetGameObject() : nullptr);
}

// The colour is passed by value, so changing its alpha leaves the theme's palette as it was.
glm::vec4 Faded(glm::vec4 color, float alpha) {
    color.a = alpha;
    return color;
}

// A hand pointing down (or up) at the control next to `at`, with "TAP" on it; hidden.
GameObject* Hand(GameObject& parent, const std::string& name, glm::vec2 at, bool up = false) {
    GameObject* hand = UiFactory::CreateObject(parent.GetEngine(), name, &parent, {120, 150}, at);
    // Offsets the triangle towards the control, while the plate goes the other way by 1.8 times as
    // much: pointing down, the triangle is at y -25 and the plate at 45.
    const float tip = up ? 25.0f : -25.0f;
    // The unturned triangle points right, so -90 degrees turns it down and 90 turns it up.
    Theme::Shape(*hand, name + "Point", engine::SpriteShape::Triangle, Theme::Colors().star, {90, 90},
                 {0, tip}, up ? 90.0f : -90.0f);
    auto* plate = Theme::Shape(*hand, name + "Plate", engine::SpriteShape::Pill, Theme::Colors().dark,
                               {120, 50}, {0, -tip * 1.8f});
    Theme::Text(plate->GetGameObject(), name + "Label", "TAP", ThemeText::Caption, ThemeSurface::Dark,
                {110, 44});
    // Hidden by default; a caller that wants the hand to appear together with its parent has to
    // switch it on.
    hand->SetActive(false);
    return hand;
}

// A full-screen cover that takes every press: only what is lifted into it stays pressable.
GameObject* Cover(GameObject& root, const std::string& name) {
    // Stretched over the root, so the cover follows the root's size.
    GameObject* cover = UiFactory::CreateStretched(root.GetEngine(), name, &root);
    auto* image = cover->AddComponent<engine::Image>();
    image->color = Theme::Colors().dim;
    // This is what blocks the controls beneath; without it the cover would darken them and still
    // let presses through.
    image->raycastTarget = true;
    cover->SetActive(false);
    return cover;
}

// Builds one slot from back to front: button, icon, slot number, countdown and lock, then the
// hand. Later children lie over earlier ones, so the order of these steps is what is seen.
void BuildSkillButton(GameObject& bar, game::PlayScreen& panel, int slot) {
    const Theme::Palette& p = Theme::Colors();
    const std::string name = "Skill" + std::to_string(slot);
    // Slot 0 is at y 100, slot 1 at -40 and slot 2 at -180.
    const float y = kSkillTopY - slot * kSkillStep;
    engine::Button* button =
        Theme::Button(bar, name, ThemeButton::Secondary, {kSkillSize, kSkillSize}, {kSkillX, y});
    GameObject& go = button->GetGameObject();
    auto* ui = go.AddComponent<game::SkillUI>();
    ui->button = Ref<engine::Button>(button);
    auto* icon = UiFactory::CreateImage(go.GetEngine(), name + "Icon", &go, {110, 110});
    icon->color = p.ad;
    // The icon lies on the button, so presses must pass through it.
    icon->raycastTarget = false;
    ui->icon = Ref<engine::Image>(icon);
    // Slots count from 0 in code and from 1 on screen.
    auto* number = Theme::Text(go, name + "Number", std::to_string(slot + 1), ThemeText::Body,
                               ThemeSurface::Dark, {110, 110});
    number->fontSize = 56;
    auto* fill = UiFactory::CreateImage(go.GetEngine(), name + "CountDown", &go, {kSkillSize, kSkillSize});
    fill->color = Faded(p.dark, 0.92f);  // dark enough to read the seconds over the slot number
    // A filled image can be drawn in part, which lets it shrink as the cooldown runs.
    fill->type = engine::Image::Type::Filled;
    fill->raycastTarget = false;
    // A child of the fill, so the seconds appear and vanish with it.
    auto* seconds = Theme::Text(fill->GetGameObject(), name + "Seconds", "", ThemeText::Body,
                                ThemeSurface::Dark, {140, 80});
    seconds->fontSize = 60;
    ui->countDownImg = Ref<engine::Image>(fill);
    ui->countDownText = Ref<engine::Label>(seconds);
    fill->GetGameObject().SetActive(false);
    // As large as the button and not switched off here, so a fresh slot looks locked until SkillUI
    // decides otherwise.
    auto* lock = Theme::Shape(go, name + "Lock", engine::SpriteShape::RoundedRect, p.lockShade,
                              {kSkillSize, kSkillSize});
    Theme::Icon(lock->GetGameObject(), name + "LockIcon", ThemeIcon::Lock, 70, {0, 18});
    ui->lvUnlockText =
        Ref<engine::Label>(Theme::Text(lock->GetGameObject(), name + "LvUnlock", "LV.1", ThemeText::Caption,
                                       ThemeSurface::Dark, {140, 44}, {0, -50}));
    ui->lockIcon = RefOf(lock);
    ui->handTut = RefOf(Hand(go, name + "Hand", {0, 110}));
    // Appended, not stored by index: the list matches the slot numbers because BuildSkillBar goes
    // through them in order and is run once per panel.
    panel.skillUI.push_back(Ref<game::SkillUI>(ui));
}

// The running plate lies over the button with the time left; the caption under it shows the
// boost's whole duration.
template <class T>
T* BuildBoost(GameObject& bottom, const std::string& name, const std::string& label, float x) {
    // T is the component of the boost, SpeedButton or PowerButton; it is added to the button's own
    // object and returned for the panel to refer to.
    const Theme::Palette& p = Theme::Colors();
    engine::Button* button =
        Theme::Button(bottom, name, ThemeButton::Ad, {440, 130}, {x, -780}, label, ThemeIcon::Ad);
    // The label shares the button with the ad icon: a size that keeps "Speed x1.5" on one line.
    if (auto* text = Theme::ButtonLabel(*button)) text->fontSize = 40;
    GameObject& go = button->GetGameObject();
    auto* boost = go.AddComponent<T>();
    boost->button = Ref<engine::Button>(button);
    // Found by the name the themed button gives its icon; without such a child adsIcon stays
    // empty.
    if (auto* t = go.GetTransform().Find("Icon")) boost->adsIcon = RefOf(t);
    // On the button's outer corner, clear of the power-up button between the two boosts.
    auto* caption = Theme::Shape(go, name + "Caption", engine::SpriteShape::Pill, Faded(p.dark, 0.9f),
                                 {140, 48}, {x < 0 ? -170.f : 170.f, 62});
    // Built empty, as the duration is not known here.
    boost->time = Ref<engine::Label>(Theme::Text(caption->GetGameObject(), name + "Duration", "",
                                                 ThemeText::Caption, ThemeSurface::Dark, {130, 44}));
    // Has the button's full size, so while it is shown it hides the label and the ad icon.
    auto* running = Theme::Shape(go, name + "Running", engine::SpriteShape::Pill, p.primary, {440, 130});
    Theme::Text(running->GetGameObject(), name + "Active", label + " ON", ThemeText::Caption,
                ThemeSurface::Dark, {420, 50}, {0, 32});
    auto* left = Theme::Text(running->GetGameObject(), name + "TimeLeft", "", ThemeText::Body,
                             ThemeSurface::Dark, {420, 70}, {0, -18});
    left->fontSize = 54;
    boost->coolDownTime = Ref<engine::Label>(left);
    boost->timeRunningBg = RefOf(running);
    // Switched off last; a new boost starts in its idle look.
    running->GetGameObject().SetActive(false);
    return boost;
}

}  // namespace

// Needs panel.skill to be set beforehand. If it is empty, no slot is built and skillUI stays as it
// was.
void BuildSkillBar(game::PlayScreen& panel) {
    GameObject* bar = panel.skill.Get();
    if (!bar) return;
    for (int slot = 0; slot < game::PlayScreen::kSkillSlots; ++slot) BuildSkillButton(*bar, panel, slot);
}

void BuildBoostsAndAutoSkill(GameObject& bottom, game::PlayScreen& panel) {
    // Buttons 440 wide centred on -255 and 255 leave 70 units between them. The sign of x also
    // tells BuildBoost which corner gets the caption.
    auto* speed = BuildBoost<game::SpeedButton>(bottom, "BtnX2Speed", "Speed x1.5", -255);
    auto* power = BuildBoost<game::PowerButton>(bottom, "BtnX2Power", "Power x2", 255);
    panel.buttonX2Speed = RefOf(speed);
    panel.buttonX2Power = RefOf(power);

    engine::Button* toggle =
        Theme::Button(bottom, "BtnAutoSkill", ThemeButton::Primary, {200, 110}, {-400, -600}, "Auto");
    GameObject& go = toggle->GetGameObject();
    auto* autoSkill = go.AddComponent<game::AutoSkill>();
    autoSkill->button = Ref<engine::Button>(toggle);
    // Covers the toggle exactly and stays active while the ring below is hidden, so the control
    // starts out looking switched off.
    auto* off = Theme::Shape(go, "AutoOff", engine::SpriteShape::Pill, Theme::Colors().lockShade, {200, 110});
    Theme::Text(off->GetGameObject(), "AutoOffLabel", "Auto: off", ThemeText::Caption, ThemeSurface::Dark,
                {190, 100});
    autoSkill->bgNotAuto = RefOf(off);
    // Larger than the button by 30 each way, so the ring shows around its edge.
    auto* on = Theme::Shape(go, "AutoOn", engine::SpriteShape::Ring, Theme::Colors().star, {230, 140});
    autoSkill->effect = RefOf(on);
    on->GetGameObject().SetActive(false);
    autoSkill->handTut = RefOf(Hand(go, "AutoSkillHand", {0, 80}));
    panel.autoSkillButton = RefOf(&go);
}

// Builds the sliding notice about an available upgrade and the dot on the home button. The object
// in homeButton serves as the stage that carries the notice; without it nothing is built, not even
// the dot.
void BuildNotiUpgrade(game::PlayScreen& panel) {
    GameObject* stage = panel.homeButton.Get();
    if (!stage) return;
    engine::Engine& e = stage->GetEngine();
    GameObject* holder = UiFactory::CreateStretched(e, "NotiUpgrade", stage);
    auto* noti = holder->AddComponent<game::NotiUpgrade>();
    // Starts far to the left at x -1000, out of the way.
    auto* banner = Theme::Shape(*holder, "NotiBanner", engine::SpriteShape::Pill, Theme::Colors().header,
                                {640, 100}, {-1000, 400});
    auto* icon = UiFactory::CreateImage(e, "NotiIcon", &banner->GetGameObject(), {70, 70}, {-260, 0});
    icon->color = Theme::Colors().star;
    icon->raycastTarget = false;
    noti->icon = Ref<engine::Image>(icon);
    noti->notiText = Ref<engine::Label>(Theme::Text(
        banner->GetGameObject(), "NotiText", "", ThemeText::Caption, ThemeSurface::Dark, {520, 90}, {40, 0}));
    noti->noti = RefOf(banner);
    // An empty marker 800 units right of the banner's start and at the same height: the place
    // where the notice is shown. Move both together to keep its path level.
    noti->notiTrans = RefOf(UiFactory::CreateObject(e, "NotiShown", holder, {10, 10}, {-200, 400}));
    // Sprite names kept as text, so the notice can change its one icon between weapon and armor.
    noti->weaponIcon = "icon_weapon";
    noti->armorIcon = "icon_armor";
    if (GameObject* home = panel.backToHomeButton.Get()) {
        auto* badge = Theme::Shape(*home, "NotiBadge", engine::SpriteShape::Circle, Theme::Colors().close,
                                   {40, 40}, {80, 40});
        noti->notiIcon = RefOf(badge);
        // The dot stays hidden until there is something to announce.
        badge->GetGameObject().SetActive(false);
    }
}

// Makes one cover for each tutorial step, and a hand where the step has one of its own. The skill
// and auto-skill covers get none, because those hands were built on the buttons themselves.
void BuildTutorialCovers(GameObject& root, game::PlayScreen& panel) {
    panel.handTurorial = RefOf(Cover(root, "UpgradeTutorial"));
    // Switched on inside an inactive cover, so it appears with the cover; the panel keeps no
    // separate reference to it.
    Hand(*panel.handTurorial, "UpgradeHand", {0, -540})->SetActive(true);
    panel.skillTurorial = RefOf(Cover(root, "SkillTutorial"));
    panel.autoSkillTurorial = RefOf(Cover(root, "AutoSkillTutorial"));
    panel.x2SpeedTurorial = RefOf(Cover(root, "X2SpeedTutorial"));
    // The x of this hand and of the power hand repeats that of the boosts, -255 and 255; a boost
    // that moves needs its hand moved too.
    panel.x2SpeedHandTurorial = RefOf(Hand(*panel.x2SpeedTurorial, "X2SpeedHand", {-255, -640}));
    panel.x2PowerTurorial = RefOf(Cover(root, "X2PowerTutorial"));
    panel.x2PowerHandTurorial = RefOf(Hand(*panel.x2PowerTurorial, "X2PowerHand", {255, -640}));
    panel.backToHomeTurorial = RefOf(Cover(root, "BackToHomeTutorial"));
    // Points up, since it stands below its control.
    panel.backToHomeHandTurorial = RefOf(Hand(*panel.backToHomeTurorial, "BackToHomeHand", {425, 740}, true));
    const std::pair<Ref<GameObject>*, Ref<GameObject>*> boosts[] = {
        {&panel.buttonX2Speed, &panel.x2SpeedTurorial}, {&panel.buttonX2Power, &panel.x2PowerTurorial}};
    for (auto& [button, cover] : boosts) {
        // Asking for BoostButton lets one loop serve both boosts whatever their own class.
        auto* boost = (*button)->GetComponent<game::BoostButton>();
        boost->turorial = *cover;
        // Child 0 is the hand, as it is the first thing put into the cover; anything inserted
        // before it would be taken for the hand instead.
        boost->handTurorial = RefOf((*cover)->GetTransform().GetChild(0));
    }
    // Copies the reference, so homeButton has to be set before this call.
    panel.center = panel.homeButton;
}

// A card holder: a dim (child 0), the card (child 1) and a title (child 2). The card holds a
// burst (child 0), the icon (child 1) and a ribbon (child 2).
void BuildUnlockCard(GameObject& root, engine::Ref<GameObject>& holderRef, const std::string& name,
                     const std::string& title) {
    const Theme::Palette& p = Theme::Colors();
    engine::Engine& e = root.GetEngine();
    GameObject* holder = UiFactory::CreateStretched(e, name, &root);
    // Creation order gives the child numbers described above, so a new part belongs after these
    // and not between them.
    Theme::Dim(*holder, name + "Dim");
    GameObject* card = UiFactory::CreateObject(e, name + "Card", holder, {220, 220}, {0, 120});
    auto* unlock = card->AddComponent<game::UnlockCard>();
    auto* burst = Theme::Shape(*card, name + "Burst", engine::SpriteShape::Burst, p.glow, {320, 320});
    auto* icon = Theme::Shape(*card, name + "Icon", engine::SpriteShape::RoundedRect, p.accent, {180, 180});
    auto* ribbon =
        Theme::Shape(*card, name + "Ribbon", engine::SpriteShape::Pill, p.header, {260, 60}, {0, -120});
    // This is the caption UnlockCard can change; the large title further down is not referenced
    // and keeps its text.
    unlock->caption = Ref<engine::Label>(Theme::Text(ribbon->GetGameObject(), name + "RibbonText", title,
                                                     ThemeText::Caption, ThemeSurface::Dark, {250, 56}));
    unlock->icon = Ref<engine::Image>(icon);
    // The two decorations are the burst behind the icon and the ribbon under it.
    unlock->decorationLeft = RefOf(burst);
    unlock->decorationRight = RefOf(ribbon);
    auto* caption = Theme::Text(*holder, name + "Title", title, ThemeText::Title, ThemeSurface::Dark,
                                {900, 120}, {0, 500});
    caption->fontSize = 90;
    // holderRef is the panel's own field, so the panel refers to the whole holder with dim and
    // title, not just to the card.
    holderRef = RefOf(holder);
    holder->SetActive(false);
}

// Builds one card for skills and one for pets, and a dot on the preview button if the panel has
// that button.
void BuildUnlockCards(GameObject& root, game::PlayScreen& panel) {
    BuildUnlockCard(root, panel.unlockSkill, "UnlockSkill", "NEW SKILL!");
    BuildUnlockCard(root, panel.unlockPet, "UnlockPet", "NEW PET!");
    if (GameObject* preview = panel.buttonSkillPreview.Get()) {
        auto* badge = Theme::Shape(*preview, "NewSkillBadge", engine::SpriteShape::Circle,
                                   Theme::Colors().close, {40, 40}, {80, 40});
        panel.notiNewSkillUnlock = RefOf(badge);
        // Hidden at first, like the dot on the home button.
        badge->GetGameObject().SetActive(false);
    }
}

}  // namespace content
