/*
 * Builds the date screen in three steps: the heart meter, the action row, then the currency
 * counters with their reward effects. Each step writes its widgets into the panel component's
 * references. The counters come last, so the reward layer is created after the meter and the
 * buttons and is drawn over them. Texts such as "+0" and "0/15" are starting values on labels the
 * panel can reach.
 */
#include "content/ui/ScreenDateTemplate.h"

#include "content/ui/CurrencyBurstTemplate.h"
#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/hud/GemClaimFx.h"
#include "game/hud/GemTween.h"
#include "game/hud/MoneyClaimFx.h"
#include "game/hud/MoneyTween.h"
#include "game/modes/date/ScreenDate.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::UiFactory;

// The rows hang from this one value: the counters land at 870 and the meter at 720, so changing it
// moves both. The action row is set on its own.
constexpr float kTop = 960.0f;
constexpr float kCounterY = kTop - 90;
constexpr float kMeterY = kTop - 240;
constexpr float kActionsY = -700;

// Builds both counters, then the effects that use their icons. The order matters: CurrencyCounter
// must have received each icon pointer before it is stored in an effect below.
void BuildCounters(GameObject& go, game::ScreenDate& panel) {
    GameObject *coinIcon = nullptr, *gemIcon = nullptr;
    go.AddComponent<game::MoneyTween>()->moneyText =
        Ref<engine::Label>(CurrencyCounter(go, "Money", ThemeIcon::Coin, {-200, kCounterY}, coinIcon));
    go.AddComponent<game::GemTween>()->gemText =
        Ref<engine::Label>(CurrencyCounter(go, "Gem", ThemeIcon::Gem, {160, kCounterY}, gemIcon));
    // One stretched layer carries both effect components and their burst parts, so it covers the
    // whole screen whatever its size.
    GameObject* fly = UiFactory::CreateStretched(go.GetEngine(), "Rewards", &go);
    auto* coins = fly->AddComponent<game::MoneyClaimFx>();
    coins->moneyIcon = Ref<GameObject>(coinIcon);
    PlaceBurst(*coins, *fly, "Coin", {{0, -200}, {-220, -300}, {220, -100}});
    coins->moneyClaimTemplate = FlyingIcon("CoinClaim", ThemeIcon::Coin, 80, false);
    // Both template fields use the same flying icon, so a change to the first must be made before
    // this copy.
    coins->moneyIconTemplate = coins->moneyClaimTemplate;
    coins->moneyReward = Ref<engine::Label>(BurstLabel(*fly, "MoneyReward", {0, -380}));
    // The coin effect is given the shared layer as its root. That layer also holds the gem effect
    // and its parts, so switching it off would stop both.
    coins->root = Ref<GameObject>(fly);
    panel.moneyClaimFx = Ref<game::MoneyClaimFx>(coins);
    auto* gems = fly->AddComponent<game::GemClaimFx>();
    gems->gemIcon = Ref<GameObject>(gemIcon);
    PlaceBurst(*gems, *fly, "Gem", {{0, -200}, {-200, -300}, {200, -100}});
    gems->gemClaimTemplate = FlyingIcon("GemClaim", ThemeIcon::Gem, 80, false);
    gems->gemIconTemplate = gems->gemClaimTemplate;
    gems->gemReward = Ref<engine::Label>(BurstLabel(*fly, "GemReward", {0, -380}));
    panel.gemClaimFx = Ref<game::GemClaimFx>(gems);
}

// Builds the meter plate and the loose heart objects. The plate's children move with it, while the
// gained-hearts label, the emoji and the flying heart are children of the screen and use its
// coordinates.
void BuildMeter(GameObject& go, game::ScreenDate& panel) {
    GameObject& meter = Theme::Plate(go, "HeartMeter", {820, 130}, {0, kMeterY})->GetGameObject();
    GameObject* icon = Theme::Icon(meter, "HeartIcon", ThemeIcon::Heart, 100, {-330, 0});
    // The plate is centred on x = 0, so this icon's -330 is also its screen position, and the
    // gained-hearts label below uses the same x to line up under it.
    panel.heartRewardTrans = Ref<GameObject>(icon);
    panel.heartProcess =
        Ref<engine::Slider>(Theme::Bar(meter, "HeartProcess", Theme::Colors().heart, {520, 44}, {60, 0}));
    // Created after the bar at the same centre, so the count is drawn on top of the fill.
    auto* text =
        Theme::Text(meter, "TextProcess", "0/15", ThemeText::Body, ThemeSurface::Dark, {240, 80}, {60, 0});
    panel.textProcess = Ref<engine::Label>(text);
    // The hearts gained: the label is its plate's own object, shown once the heart flies.
    panel.heartReward = Ref<engine::Label>(
        Theme::PlatedLabel(go, "HeartReward", ThemeText::Title, {200, 90}, {-330, kMeterY - 110}));
    panel.emojiIcon = Ref<GameObject>(Theme::Icon(go, "Emoji", ThemeIcon::Heart, 120, {220, 180}));
    GameObject* flying = Theme::Icon(go, "FlyingHeart", ThemeIcon::Heart, 140, {0, 0});
    panel.heart = Ref<GameObject>(flying);
}

// An action: its button and, on a plate above it, the reward it pays.
engine::Button* Action(GameObject& list, const std::string& name, const std::string& label, ThemeButton kind,
                       ThemeIcon reward, float x, Ref<engine::Label>& rewardLabel) {
    // The plate spans 65 to 155 and the button -85 to 45 in the row, which leaves a gap of 20
    // between them.
    GameObject& plate = Theme::Plate(list, name + "Reward", {300, 90}, {x, 110})->GetGameObject();
    Theme::Icon(plate, name + "RewardIcon", reward, 64, {-90, 0});
    // Written through the reference parameter, so the caller's panel field is set before the
    // button is returned.
    rewardLabel = Ref<engine::Label>(Theme::Text(plate, name + "RewardText", "+0", ThemeText::Body,
                                                 ThemeSurface::Dark, {180, 80}, {40, 0}));
    // Stays empty for other kinds, so the ad icon appears just on buttons that carry the ad style.
    std::optional<ThemeIcon> ad;
    if (kind == ThemeButton::Ad) ad = ThemeIcon::Ad;
    engine::Button* button = Theme::Button(list, "Btn" + name, kind, {320, 130}, {x, -20}, label, ad);
    if (auto* text = Theme::ButtonLabel(*button)) text->fontSize = 44;  // "Handshake" on one line
    return button;
}

// Creates the row and its three actions. All hang from one object, so listButton can hide them
// together. Centres are 350 apart and buttons 320 wide, which leaves 30 between them.
void BuildActions(GameObject& go, game::ScreenDate& panel) {
    GameObject* list =
        UiFactory::CreateObject(go.GetEngine(), "ListButton", &go, {1040, 300}, {0, kActionsY});
    panel.listButton = Ref<GameObject>(list);
    panel.handShakeButton = Ref<engine::Button>(Action(*list, "HandShake", "Handshake", ThemeButton::Primary,
                                                       ThemeIcon::Coin, -350, panel.handShakeReward));
    panel.hugButton = Ref<engine::Button>(
        Action(*list, "Hug", "Hug", ThemeButton::Ad, ThemeIcon::Coin, 0, panel.hugReward));
    panel.kissButton = Ref<engine::Button>(
        Action(*list, "Kiss", "Kiss", ThemeButton::Ad, ThemeIcon::Gem, 350, panel.kissReward));
}

}  // namespace

void BuildScreenDate(GameObject& go) {
    auto* panel = BuildPanelRoot<game::ScreenDate>(go);
    BuildMeter(go, *panel);
    BuildActions(go, *panel);
    BuildCounters(go, *panel);
}

}  // namespace content
