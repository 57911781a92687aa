/*
 * Builds the play screen, one panel that carries both the hub's controls and the stage's.
 * BuildPlayScreen makes the panel root and passes it through one builder per section; each creates
 * its objects, adds the game components and stores references to them in the panel's fields. Those
 * fields are the state the builders share, so their order matters: BuildStageBar needs the
 * homeButton group from BuildStage, and BuildMission reads the gemClaimFx that BuildCounters sets.
 * Order also decides drawing, as later siblings lie over earlier ones. Press handlers hold a Ref
 * and test it on each press, so a press does nothing once its target is gone.
 */
#include "content/ui/PlayScreenTemplate.h"

#include "content/ui/CurrencyBurstTemplate.h"
#include "content/ui/HudControlsTemplate.h"
#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/core/ui/QVButton.h"
#include "game/hub/GymLevel.h"
#include "game/hub/HubJoystick.h"
#include "game/hub/MissionUI.h"
#include "game/hub/OpenChestButton.h"
#include "game/hud/ArmorUpgradeButton.h"
#include "game/hud/ChestCoinButton.h"
#include "game/hud/ChestGemButton.h"
#include "game/hud/DailyRewardButton.h"
#include "game/hud/DateButton.h"
#include "game/hud/EmojiButton.h"
#include "game/hud/ExpClaim.h"
#include "game/hud/GemClaimFx.h"
#include "game/hud/GemTween.h"
#include "game/hud/GoGateButton.h"
#include "game/hud/LeaderboardButton.h"
#include "game/hud/LuckyWheelButton.h"
#include "game/hud/MoneyClaimFx.h"
#include "game/hud/MoneyTween.h"
#include "game/hud/OnlineRewardButton.h"
#include "game/hud/PlayScreen.h"
#include "game/hud/ShopPetButton.h"
#include "game/hud/WeaponUpgradeButton.h"

namespace content {
namespace {

// The chest button's own part: free or by ad, and the claim on a press.
void AddOpenChestButton(engine::GameObject& button) {
    auto* open = button.AddComponent<game::OpenChestButton>();
    // The label is found by its object name among the button's direct children. Without a child
    // named "Text", free is simply not assigned; with several, the last one wins.
    for (auto& child : button.GetTransform().GetChildren())
        if (child && child->GetName() == "Text")
            open->free = engine::Ref<engine::Label>(child->GetComponent<engine::Label>());
    open->adsIcon =
        engine::Ref<engine::GameObject>(Theme::Icon(button, "ChestAdIcon", ThemeIcon::Ad, 56, {-125, 0}));
    if (auto* b = button.GetComponent<engine::Button>())
        b->onClick.AddListener([ref = engine::Ref<game::OpenChestButton>(open)] {
            if (auto* o = ref.Get()) o->ClickButtonCoin();
        });
}

using engine::GameObject;
using engine::Ref;
using engine::UiFactory;

// The top of the 1920-pixel reference screen, where the counters sit.
constexpr float kTop = 960.0f;
// Offsets count from the screen's centre with y growing upward, so with kTop at 960 the rows lie
// at 870 for the counters, 725 for the stage bar and 540 for the stats.
constexpr float kCounterY = kTop - 90;
constexpr float kStageY = kTop - 235;
constexpr float kStatsY = kTop - 420;

Ref<GameObject> RefOf(GameObject* go) {
    return Ref<GameObject>(go);
}
// Lets images, buttons and labels be passed directly where a panel field wants their object. A
// null component gives an empty reference instead of being dereferenced.
Ref<GameObject> RefOf(engine::Component* c) {
    return Ref<GameObject>(c ? &c->GetGameObject() : nullptr);
}

// Stretched over its parent, so a child keeps the coordinates it would have on the parent itself,
// while the whole group can be switched on or off as one object.
GameObject* Group(GameObject& parent, const std::string& name) {
    return UiFactory::CreateStretched(parent.GetEngine(), name, &parent);
}

// Returns the value label and not the cell, since the number is what changes later. Cells are 240
// wide and the callers place them 250 apart, which leaves gaps of 10.
engine::Label* Stat(GameObject& parent, const std::string& name, const std::string& caption, float x) {
    GameObject& cell = Theme::Plate(parent, name + "Cell", {240, 120}, {x, kStatsY})->GetGameObject();
    Theme::Text(cell, name + "Caption", caption, ThemeText::Caption, ThemeSurface::Dark, {220, 40}, {0, 30});
    auto* value = Theme::Text(cell, name, "0", ThemeText::Body, ThemeSurface::Dark, {220, 56}, {0, -18});
    value->fontSize = 46;
    return value;
}

GameObject* Banner(GameObject& parent, const std::string& name, const std::string& text, glm::vec4 color,
                   float y) {
    auto* plate = Theme::Shape(parent, name, engine::SpriteShape::Pill, color, {820, 170}, {0, y});
    auto* label = Theme::Text(plate->GetGameObject(), name + "Label", text, ThemeText::Title,
                              ThemeSurface::Dark, {780, 150});
    label->fontSize = 80;
    // Built hidden; the returned object is what has to be activated to show the banner.
    plate->GetGameObject().SetActive(false);
    return &plate->GetGameObject();
}

// Within this namespace a plain Button means this helper, so the component type has to be written
// engine::Button. It returns the object because the panel's fields keep objects to show and hide.
GameObject* Button(GameObject& parent, const std::string& name, ThemeButton kind, glm::vec2 size,
                   glm::vec2 at, const std::string& label, std::optional<ThemeIcon> icon = {}) {
    return &Theme::Button(parent, name, kind, size, at, label, icon)->GetGameObject();
}

// Requires BuildStage to have run: panel.homeButton is dereferenced as the plate's parent.
void BuildStageBar(GameObject& go, game::PlayScreen& panel) {
    const Theme::Palette& p = Theme::Colors();
    // The component sits on the screen's root while its bars lie under the homeButton group, so
    // hiding that group hides the bars without deactivating the component's object.
    auto* exp = go.AddComponent<game::ExpClaim>();
    // Part of the stage-only group: the hub has no stage to show.
    GameObject& plate =
        Theme::Plate(*panel.homeButton, "StageBar", {900, 150}, {0, kStageY})->GetGameObject();
    // Caption and number share this parent, and textTrans refers to it, so moving or scaling it
    // affects both together.
    auto* title = UiFactory::CreateObject(go.GetEngine(), "StageTitle", &plate, {170, 130}, {-340, 0});
    Theme::Text(*title, "StageCaption", "MAP", ThemeText::Caption, ThemeSurface::Dark, {160, 40}, {0, 30});
    auto* stage = Theme::Text(*title, "CurrentStageText", "1", ThemeText::Body, ThemeSurface::Dark, {160, 60},
                              {0, -16});
    stage->fontSize = 56;
    // The bars lie over one another: only the one at the back draws the track.
    auto bar = [&plate](const std::string& name, glm::vec4 fill, bool track) {
        // All four bars get the same rectangle, 600 by 44 at {90, 22}, so they cover each other
        // exactly.
        return Theme::Bar(plate, name, fill, {600, 44}, {90, 22}, track);
    };
    // Created from back to front. Swapping the next lines would put the follow bar over the
    // progress bar and hide the shorter fill behind the longer one.
    exp->bgProcessBar = Ref<engine::Slider>(bar("BgProcessBar", p.lock, true));
    exp->followProcessBar = Ref<engine::Slider>(bar("FollowProcessBar", p.coin, false));
    exp->processBar = Ref<engine::Slider>(bar("ProcessBar", p.accent, false));
    auto* boss = bar("BossHealth", p.heart, false);
    exp->bossHealth = Ref<engine::Slider>(boss);
    // The path must match the child names that Theme::Bar gives its slider; if it does not, health
    // is left unassigned and nothing else reports it.
    if (auto* fill = boss->GetTransform().Find("Fill Area/Fill"))
        exp->health = Ref<engine::Image>(fill->GetComponent<engine::Image>());
    // An object without content at the same parent, size and offset as WaveText, so a change to
    // that position has to be made in both lines.
    auto* waveRest = UiFactory::CreateObject(go.GetEngine(), "WaveRest", &plate, {300, 50}, {90, -38});
    auto* wave = Theme::Text(plate, "WaveText", "WAVE 1", ThemeText::Caption, ThemeSurface::Dark, {300, 50},
                             {90, -38});
    exp->currentStageText = Ref<engine::Label>(stage);
    exp->textTrans = RefOf(title);
    exp->waveText = Ref<engine::Label>(wave);
    exp->wave = RefOf(waveRest);
    panel.expClaim = Ref<game::ExpClaim>(exp);
}

void BuildCounters(GameObject& go, game::PlayScreen& panel) {
    // The CurrencyCounter calls below fill these in through their last argument; the burst effects
    // then take them as the icons they refer to.
    GameObject *coinIcon = nullptr, *gemIcon = nullptr;
    auto* money = go.AddComponent<game::MoneyTween>();
    money->moneyText =
        Ref<engine::Label>(CurrencyCounter(go, "Money", ThemeIcon::Coin, {-200, kCounterY}, coinIcon));
    auto* gems = go.AddComponent<game::GemTween>();
    gems->gemText = Ref<engine::Label>(CurrencyCounter(go, "Gem", ThemeIcon::Gem, {160, kCounterY}, gemIcon));

    // The bursts fly above everything else of the screen.
    GameObject* fly = Group(go, "Rewards");
    auto* coins = fly->AddComponent<game::MoneyClaimFx>();
    coins->moneyIcon = RefOf(coinIcon);
    // Coins spread above the fight, clear of the avatar in the lower middle of the screen.
    PlaceBurst(*coins, *fly, "Coin", {{0, 60}, {-200, -20}, {200, 140}});
    coins->moneyClaimTemplate = FlyingIcon("CoinClaim", ThemeIcon::Coin, 80, false);
    coins->moneyIconTemplate = FlyingIcon("CoinKill", ThemeIcon::Coin, 80, true);
    coins->moneyReward = Ref<engine::Label>(BurstLabel(*fly, "MoneyReward", {0, -150}));
    coins->root = RefOf(fly);
    panel.moneyClaimFx = Ref<game::MoneyClaimFx>(coins);

    GameObject* gemFly = Group(go, "GemRewards");
    auto* gemFx = gemFly->AddComponent<game::GemClaimFx>();
    gemFx->gemIcon = RefOf(gemIcon);
    PlaceBurst(*gemFx, *gemFly, "Gem", {{0, 100}, {-180, -40}, {180, 240}});
    gemFx->gemClaimTemplate = FlyingIcon("GemClaim", ThemeIcon::Gem, 80, false);
    gemFx->gemIconTemplate = FlyingIcon("GemKill", ThemeIcon::Gem, 60, true);
    gemFx->gemReward = Ref<engine::Label>(BurstLabel(*gemFly, "GemReward", {0, -50}));
    // BuildMission copies the gem icon out of this effect, so the counters have to be built before
    // the mission card.
    panel.gemClaimFx = Ref<game::GemClaimFx>(gemFx);
}

// The power button under the fight: the power level ("LV2") and, beside a coin, the next one's price.
GameObject* BuildGymLevel(GameObject& parent) {
    // With a height of 100 at y -668 the button reaches up to -618, just below the lower edge of
    // the boss button at -610 (-540 minus half of 140).
    engine::Button* button = Theme::Button(parent, "GymLevel", ThemeButton::Primary, {340, 100}, {0, -668});
    GameObject& go = button->GetGameObject();
    const glm::vec4 ink = Theme::ButtonInk(ThemeButton::Primary);
    auto* gym = go.AddComponent<game::GymLevel>();
    // The three parts fill the half width of 170 closely: the level text spans -155 to -35, the
    // coin -22 to 22 and the price 30 to 160. Widening one of them makes it run into its
    // neighbour.
    auto* level = Theme::Text(go, "Level", "LV1", ThemeText::Body, ThemeSurface::Dark, {120, 80}, {-95, 0});
    // The text is created in the dark surface's colour but lies on the button's primary fill, so
    // it takes the button's ink instead; the price below does the same.
    level->color = ink;
    level->fontSize = 40;
    gym->level = Ref<engine::Label>(level);
    Theme::Icon(go, "CoinIcon", ThemeIcon::Coin, 44, {0, 0});
    auto* price = Theme::Text(go, "Price", "0", ThemeText::Body, ThemeSurface::Dark, {130, 80}, {95, 0});
    price->color = ink;
    price->fontSize = 40;
    gym->moneyReq = Ref<engine::Label>(price);
    return &go;
}

// Creates the groups that later builders rely on, so it has to come before BuildStageBar.
void BuildStage(GameObject& go, game::PlayScreen& panel) {
    GameObject* infor = Group(go, "Infor");
    panel.health = Ref<engine::Label>(Stat(*infor, "Health", "HEALTH", -375));
    panel.damage = Ref<engine::Label>(Stat(*infor, "Damage", "DAMAGE", -125));
    panel.critChance = Ref<engine::Label>(Stat(*infor, "CritChance", "CRIT", 125));
    panel.recovery = Ref<engine::Label>(Stat(*infor, "Recovery", "REGEN", 375));
    panel.infor = RefOf(infor);
    // Holds more than its name says: BuildStageBar adds the stage bar here as well, so hiding
    // panel.homeButton hides both.
    GameObject* home = Group(go, "HomeButton");
    panel.homeButton = RefOf(home);
    panel.backToHomeButton =
        RefOf(Button(*home, "BtnHome", ThemeButton::Secondary, {190, 104}, {425, kCounterY}, "Home"));
    panel.skill = RefOf(Group(go, "Skill"));
    panel.gymItemView = RefOf(Group(go, "GymItemView"));
    // The button is a child of gymItemView, so it appears and disappears with that group.
    panel.gymLevel = RefOf(BuildGymLevel(*panel.gymItemView));
}

void BuildBottom(GameObject& go, game::PlayScreen& panel) {
    GameObject* bottom = Group(go, "Bottom");
    // This group is not among the parts that BuildPlayScreen deactivates at its end, so it starts
    // active, unlike the stage's other groups.
    panel.bottom = RefOf(bottom);
    panel.buttonBoss =
        RefOf(Button(*bottom, "BtnBoss", ThemeButton::Primary, {420, 140}, {0, -540}, "Fight Boss"));
    BuildBoostsAndAutoSkill(*bottom, panel);
    panel.buttonSkillPreview =
        RefOf(Button(*bottom, "BtnSkillPreview", ThemeButton::Secondary, {200, 110}, {400, -600}, "Skills"));
}

// A pill-shaped pressable with a label, as the shortcut buttons are drawn; the label keeps `inset`
// clear of the ends.
game::QVButton* PillButton(GameObject& parent, const std::string& name, const std::string& label,
                           glm::vec2 size, glm::vec2 at, float fontSize = 36, float inset = 16) {
    // The button is assembled by hand because it needs a QVButton component, while Theme::Button
    // gives an engine::Button.
    GameObject* go = UiFactory::CreateObject(parent.GetEngine(), name, &parent, size, at);
    auto* body = go->AddComponent<engine::Image>();
    body->sprite = engine::SpriteShapes::Name(engine::SpriteShape::Pill);
    body->color = Theme::ButtonFill(ThemeButton::Secondary);
    auto* button = go->AddComponent<game::QVButton>();
    button->targetGraphic = Ref<engine::Graphic>(body);
    // The inset is the total for both ends: a button 200 wide with the default 16 gets a text box
    // 184 wide, which leaves 8 clear on each side.
    auto* text =
        Theme::Text(*go, "Text", label, ThemeText::Body, ThemeSurface::Dark, size - glm::vec2(inset, 0));
    text->fontSize = fontSize;
    text->color = Theme::ButtonInk(ThemeButton::Secondary);
    return button;
}

// The hub's emoji picker at the right edge under the shortcuts: four emojis open to its left.
GameObject* BuildHubEmoji(GameObject& go) {
    constexpr glm::vec2 kAt{420, -256};
    // The pill's own label stays empty. The visible word is a separate child, so it can be hidden
    // while the button stays active; hiding the button itself would also hide the choices and the
    // close button, which are its children.
    game::QVButton* main = PillButton(go, "BtnEmoji", "", {200, 96}, kAt);
    auto* picker = main->GetGameObject().AddComponent<game::EmojiButton>();
    picker->thisButton = Ref<game::QVButton>(main);
    engine::Label* icon = Theme::Text(main->GetGameObject(), "EmojiIcon", "Emoji", ThemeText::Body,
                                      ThemeSurface::Dark, {184, 90});
    icon->fontSize = 36;
    icon->color = Theme::ButtonInk(ThemeButton::Secondary);
    picker->iconButton = RefOf(&icon->GetGameObject());
    main->onClick.AddListener([ref = Ref<game::EmojiButton>(picker)] {
        if (auto* p = ref.Get()) p->OpenEmojiList();
    });
    static const char* kEmojis[] = {"Wow", "Love", "Cool", "Yes"};
    for (int i = 0; i < 4; ++i) {
        // Offsets from the main button run -200, -360, -520 and -680. With that button at x 420
        // the choices sit at 220, 60, -100 and -260 on the screen, 150 wide with gaps of 10. More
        // choices would soon leave the screen on the left.
        game::QVButton* b = PillButton(main->GetGameObject(), "BtnEmoji" + std::to_string(i + 1), kEmojis[i],
                                       {150, 96}, {-200.0f - 160.0f * static_cast<float>(i), 0});
        // The index is captured by value, so each handler keeps its own. Emoji numbers start at 1,
        // as in the object names: "Wow" calls ShowEmoji(1) and "Yes" calls ShowEmoji(4).
        b->onClick.AddListener([ref = Ref<game::EmojiButton>(picker), i] {
            if (auto* p = ref.Get()) p->ShowEmoji(i + 1);
        });
        // Added in the order of the numbers, so emoji n is at index n - 1.
        picker->emojiButtons.emplace_back(b);
    }
    // Lies on the centre of the main button and is created after it and its caption, so while
    // active it is drawn over them.
    game::QVButton* close = PillButton(main->GetGameObject(), "BtnEmojiClose", "Close", {184, 90}, {0, 0});
    close->onClick.AddListener([ref = Ref<game::EmojiButton>(picker)] {
        if (auto* p = ref.Get()) p->CloseEmojiList();
    });
    picker->closeButton = Ref<game::QVButton>(close);
    return &main->GetGameObject();
}

void BuildHub(GameObject& go, game::PlayScreen& panel) {
    engine::Engine& e = go.GetEngine();
    // A copy, so lowering its alpha does not change the shared palette.
    glm::vec4 ring = Theme::Colors().inkOnDark;
    ring.a = 0.35f;
    panel.joystick =
        RefOf(Theme::Shape(go, "Joystick", engine::SpriteShape::Ring, ring, {240, 240}, {-330, -560}));
    panel.joystick->AddComponent<game::HubJoystick>();
    auto* hint = Theme::Plate(go, "MoveTut", {300, 70}, {-330, -730});
    Theme::Text(hint->GetGameObject(), "MoveTutLabel", "Drag to move", ThemeText::Caption, ThemeSurface::Dark,
                {280, 60});
    panel.moveTut = RefOf(hint);
    panel.emojiButton = RefOf(BuildHubEmoji(go));
    // This row is at y 740 and the stage bar at 725, so the two overlap. That works because the
    // hub's half and the stage's half take turns on the screen.
    auto* rename = Theme::Button(go, "BtnRename", ThemeButton::Secondary, {300, 100}, {-360, kCounterY - 130},
                                 "Your Name");
    panel.btnRename = RefOf(rename);
    panel.btnSetting = RefOf(Theme::Button(go, "BtnSetting", ThemeButton::Secondary, {260, 100},
                                           {380, kCounterY - 130}, "Settings"));
    // Refers to the button's own label, so setting this text changes what the button says.
    panel.renameText = Ref<engine::Label>(Theme::ButtonLabel(*rename));
    // The plain button and its ad version have the same size and place, so just one of them should
    // be active at a time. The date buttons below are paired in the same way.
    panel.pvpInteractButton =
        RefOf(Button(go, "BtnFight", ThemeButton::Primary, {340, 130}, {-220, -380}, "Fight"));
    auto* fightAd =
        Button(go, "BtnFightAd", ThemeButton::Ad, {340, 130}, {-220, -380}, "Fight", ThemeIcon::Ad);
    panel.pvpInteractButtonAd = RefOf(fightAd);
    // A child of the ad button, so the text shows just while that version does.
    panel.challenge = Ref<engine::Label>(
        Theme::Text(*fightAd, "Challenge", "", ThemeText::Caption, ThemeSurface::Dark, {300, 40}, {0, -90}));
    panel.girlInteractButton =
        RefOf(Button(go, "BtnDate", ThemeButton::Primary, {340, 130}, {220, -380}, "Date"));
    auto* dateAd = Button(go, "BtnDateAd", ThemeButton::Ad, {340, 130}, {220, -380}, "Date", ThemeIcon::Ad);
    panel.girlInteractButtonAd = RefOf(dateAd);
    panel.date = Ref<engine::Label>(
        Theme::Text(*dateAd, "DateTime", "", ThemeText::Caption, ThemeSurface::Dark, {300, 40}, {0, -90}));
    auto* chest = Button(go, "BtnOpenChest", ThemeButton::Primary, {340, 130}, {0, -240}, "Open");
    panel.buttonOpenChess = RefOf(chest);
    AddOpenChestButton(*chest);
    // The coin reward and the gem reward use the same two spots above the chest button, so they
    // are alternatives and not a pair to show together.
    panel.coinRewardIcon = RefOf(Theme::Icon(*chest, "CoinRewardIcon", ThemeIcon::Coin, 60, {-120, 100}));
    panel.coinReward = Ref<engine::Label>(
        Theme::Text(*chest, "CoinReward", "", ThemeText::Caption, ThemeSurface::Dark, {200, 50}, {30, 100}));
    panel.gemRewardIcon = RefOf(Theme::Icon(*chest, "GemRewardIcon", ThemeIcon::Gem, 60, {-120, 100}));
    panel.gemReward = Ref<engine::Label>(Theme::Text(*chest, "GemRewardText", "", ThemeText::Caption,
                                                     ThemeSurface::Dark, {200, 50}, {30, 100}));
    // BuildPlayScreen's closing loop does not cover these five, so they are switched off here. The
    // loop goes over the addresses of the panel's fields, which avoids copying the references.
    for (auto* hidden : {&panel.pvpInteractButton, &panel.pvpInteractButtonAd, &panel.girlInteractButton,
                         &panel.girlInteractButtonAd, &panel.buttonOpenChess})
        (*hidden)->SetActive(false);
}

// A labelled hub shortcut of its kind at `at`, its press bound to the station, with a red "!"
// badge at its corner when the station can tell it has something waiting.
template <class Shortcut>
Shortcut* AddShortcut(GameObject& parent, game::PlayScreen& panel, const std::string& name,
                      const std::string& label, glm::vec2 at, bool badge) {
    // Shortcut needs an OpenPopup method and a notif field. The field is needed even where badge
    // is false, because badge is tested at run time and the assignment is compiled for each type.
    constexpr glm::vec2 kSize{200, 96};
    game::QVButton* button = PillButton(parent, name, label, kSize, at, 40, 20);
    GameObject* go = &button->GetGameObject();
    auto* shortcut = go->AddComponent<Shortcut>();
    if (badge) {
        // On a button of 200 by 96 the badge's centre is at {88, 40}. With a radius of 23 it
        // reaches 111 and 63, so it sticks out past the corner by 11 and 15.
        auto* dot = Theme::Shape(*go, name + "Notif", engine::SpriteShape::Circle, Theme::Colors().close,
                                 {46, 46}, {kSize.x * 0.5f - 12, kSize.y * 0.5f - 8});
        auto* mark = Theme::Text(dot->GetGameObject(), name + "NotifMark", "!", ThemeText::Body,
                                 ThemeSurface::Dark, {46, 46});
        mark->fontSize = 36;
        shortcut->notif = RefOf(dot);
        // Hidden after notif refers to it; without a badge, notif is left unassigned.
        dot->GetGameObject().SetActive(false);
    }
    button->onClick.AddListener([ref = Ref<Shortcut>(shortcut)] {
        if (auto* s = ref.Get()) s->OpenPopup();
    });
    // The list takes the order of the calls in BuildHubShortcuts: the left column from top to
    // bottom, then the right one.
    panel._groupButtonHome.push_back(Ref<game::QVButton>(button));
    return shortcut;
}

// The hub's shortcut buttons down both edges of the screen, clear of the stick and the fight,
// date and chest buttons; the hub tutorial points at the chests', the weapon's and the gate's.
void BuildHubShortcuts(GameObject& go, game::PlayScreen& panel) {
    using Step = game::HubTutorialStep;
    // Centred on the screen, so the positions below are plain screen coordinates; the 10 by 10
    // size does not limit where children go.
    GameObject* group = UiFactory::CreateObject(go.GetEngine(), "HubShortcuts", &go, {10, 10}, {0, 0});
    // Rows under the name and settings buttons, with a gap where the stations at the room's
    // sides show and the last ones kept above the stick.
    constexpr float kLeft = -420, kRight = 420;
    // Rows are 118 apart, which leaves 22 between buttons 96 high. The jump from 276 to -20 is the
    // gap for the stations, and the last row ends at -186, well above the stick's upper edge at
    // -440.
    constexpr float kRows[] = {630, 512, 394, 276, -20, -138};
    auto row = [&](int i) { return kRows[i]; };
    auto target = [&panel](Step step, game::ShortcutButton* b) {
        // The tutorial needs the pressable and not the shortcut, so it is looked up on the same
        // object, where PillButton put it.
        panel.RegisterHubTarget(step, b->GetGameObject().GetComponent<game::QVButton>());
    };
    target(Step::ChestGem,
           AddShortcut<game::ChestGemButton>(*group, panel, "BtnChestGem", "Gems", {kLeft, row(0)}, true));
    target(Step::ChestCoin,
           AddShortcut<game::ChestCoinButton>(*group, panel, "BtnChestCoin", "Coins", {kLeft, row(1)}, true));
    AddShortcut<game::DailyRewardButton>(*group, panel, "BtnDailyReward", "Daily", {kLeft, row(2)}, true);
    AddShortcut<game::LuckyWheelButton>(*group, panel, "BtnLuckyWheel", "Wheel", {kLeft, row(3)}, true);
    AddShortcut<game::LeaderboardButton>(*group, panel, "BtnLeaderboard", "Ranks", {kLeft, row(4)}, true);
    // Kept in a variable, unlike the others, because its timer label still has to be attached.
    auto* online = AddShortcut<game::OnlineRewardButton>(*group, panel, "BtnOnlineReward", "Gift",
                                                         {kLeft, row(5)}, true);
    GameObject& onlineGo = online->GetGameObject();
    // The plate hangs on the button's lower edge: it spans -86 to -46 from the button's centre,
    // whose own edge is at -48.
    auto* plate = Theme::Plate(onlineGo, "OnlineTimerPlate", {170, 40}, {0, -66});
    online->timer = Ref<engine::Label>(Theme::Text(plate->GetGameObject(), "OnlineTimer", "",
                                                   ThemeText::Caption, ThemeSurface::Dark, {160, 38}));
    target(Step::UpgradeWeapon, AddShortcut<game::WeaponUpgradeButton>(*group, panel, "BtnUpgradeWeapon",
                                                                       "Weapon", {kRight, row(0)}, true));
    AddShortcut<game::ArmorUpgradeButton>(*group, panel, "BtnUpgradeArmor", "Armor", {kRight, row(1)}, true);
    AddShortcut<game::ShopPetButton>(*group, panel, "BtnShopPet", "Pets", {kRight, row(2)}, false);
    AddShortcut<game::DateButton>(*group, panel, "BtnGoDate", "Girl", {kRight, row(3)}, true);
    target(Step::Gate,
           AddShortcut<game::GoGateButton>(*group, panel, "BtnGoGate", "Gate", {kRight, row(4)}, false));
}

// The stage's mission card at the left under the stats, slid in from off screen; the tutorial's
// dimmed overlay that lifts it above the fight, and the hand pointing at its claim button.
void BuildMission(GameObject& go, game::PlayScreen& panel) {
    engine::Engine& e = go.GetEngine();
    // Created before the card, so the card as a later sibling is drawn over the dimming.
    GameObject* overlay = &Theme::Dim(go, "MissionTut")->GetGameObject();
    overlay->SetActive(false);
    constexpr glm::vec2 kMissionAt{-315, kStatsY - 190};
    // Marks where the card comes to rest, {-315, 350}. It is a sibling of the card, so it stays
    // put while the card moves.
    GameObject* place = UiFactory::CreateObject(e, "MissionPos", &go, {10, 10}, kMissionAt);
    // Starts 500 to the left of its resting place, at x -815. Its right edge is then at -605,
    // beyond the left edge of a screen 1080 wide, which is at -540.
    auto& card = Theme::Plate(go, "Mission", {420, 210}, kMissionAt - glm::vec2(500, 0))->GetGameObject();
    auto* mission = card.AddComponent<game::MissionUI>();
    mission->missionPos = RefOf(place);
    mission->tut = RefOf(overlay);
    mission->missionName = Ref<engine::Label>(
        Theme::Text(card, "MissionName", "", ThemeText::Caption, ThemeSurface::Dark, {400, 50}, {0, 70}));
    mission->process = Ref<engine::Label>(
        Theme::Text(card, "MissionProcess", "", ThemeText::Body, ThemeSurface::Dark, {400, 55}, {0, 20}));
    // The claim button and the locked pill further down have the same size and place, and their
    // icons and amounts line up, so one can replace the other without a jump. Change the numbers
    // in both.
    auto* claim = Theme::Button(card, "BtnMissionClaim", ThemeButton::Primary, {250, 80}, {0, -55});
    Theme::Icon(claim->GetGameObject(), "ClaimGemIcon", ThemeIcon::Gem, 50, {-70, 0});
    mission->gemRewardClaimable =
        Ref<engine::Label>(Theme::Text(claim->GetGameObject(), "MissionRewardClaim", "", ThemeText::Body,
                                       ThemeSurface::Dark, {140, 60}, {35, 0}));
    mission->claimButton = Ref<engine::Button>(claim);
    auto* locked = Theme::Shape(card, "MissionNotClaim", engine::SpriteShape::Pill, Theme::Colors().track,
                                {250, 80}, {0, -55});
    Theme::Icon(locked->GetGameObject(), "LockedGemIcon", ThemeIcon::Gem, 50, {-70, 0});
    mission->gemRewardNotClaimable =
        Ref<engine::Label>(Theme::Text(locked->GetGameObject(), "MissionRewardLocked", "", ThemeText::Body,
                                       ThemeSurface::Dark, {140, 60}, {35, 0}));
    mission->notClaimButton = RefOf(locked);
    // At x 170 and 80 wide, the hand starts at 130, just right of the claim button, which ends at
    // 125.
    auto* hand = Theme::Shape(card, "MissionHand", engine::SpriteShape::Triangle, Theme::Colors().star,
                              {80, 80}, {170, -55}, 180);
    hand->GetGameObject().SetActive(false);
    mission->handTut = RefOf(hand);
    mission->spawn = RefOf(claim);
    // If the counters were not built first, the card simply gets no gem icon to refer to.
    if (panel.gemClaimFx) mission->gemIcon = panel.gemClaimFx->gemIcon;
    mission->gemClaimTemplates = FlyingIcon("MissionGemClaim", ThemeIcon::Gem, 70, false);
    panel.missionUI = Ref<game::MissionUI>(mission);
}

}  // namespace

void BuildPlayScreen(GameObject& go) {
    auto* panel = BuildPanelRoot<game::PlayScreen>(go);
    panel->openSound = game::TypeSound::OpenPopup;
    BuildHub(go, *panel);
    BuildHubShortcuts(go, *panel);
    BuildStage(go, *panel);
    BuildStageBar(go, *panel);
    BuildBottom(go, *panel);
    // The two banners share one place, y 200, and both start hidden.
    panel->warningText = RefOf(Banner(go, "WarningText", "Boss incoming!", Theme::Colors().close, 200));
    panel->winText = RefOf(Banner(go, "WinText", "Stage clear!", Theme::Colors().primary, 200));
    BuildCounters(go, *panel);
    BuildMission(go, *panel);
    // These two calls pass no parent object, so what they attach to has to be reached through the
    // panel; the groups stored in it must exist by now.
    BuildSkillBar(*panel);
    BuildNotiUpgrade(*panel);
    BuildUnlockCards(go, *panel);
    BuildTutorialCovers(go, *panel);
    // The screen shows the hub's half or the stage's as it appears; built hidden, neither half
    // wakes in a scene that never shows it.
    for (auto* part :
         {&panel->joystick, &panel->moveTut, &panel->emojiButton, &panel->btnRename, &panel->btnSetting,
          &panel->infor, &panel->gymItemView, &panel->homeButton, &panel->skill})
        if (GameObject* g = part->Get()) g->SetActive(false);
}

}  // namespace content
