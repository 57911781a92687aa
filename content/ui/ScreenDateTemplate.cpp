#include "content/ui/ScreenDateTemplate.h"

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

constexpr float kTop = 960.0f;
constexpr float kCounterY = kTop - 90;
constexpr float kMeterY = kTop - 240;
constexpr float kActionsY = -700;

engine::Image* Plate(GameObject& parent, const std::string& name, glm::vec2 size, glm::vec2 at) {
    glm::vec4 color = Theme::Colors().dark;
    color.a = 0.85f;
    return Theme::Shape(parent, name, engine::SpriteShape::Pill, color, size, at);
}

engine::Label* Counter(GameObject& parent, const std::string& name, ThemeIcon icon, float x,
                       GameObject*& iconOut) {
    GameObject& plate = Plate(parent, name, {330, 104}, {x, kCounterY})->GetGameObject();
    iconOut = Theme::Icon(plate, name + "Icon", icon, 92, {-125, 0});
    auto* text =
        Theme::Text(plate, name + "Text", "0", ThemeText::Body, ThemeSurface::Dark, {220, 90}, {40, 0});
    text->fontSize = 56;
    return text;
}

engine::Template FlyingIcon(const std::string& name, ThemeIcon icon) {
    return engine::Template{name, [icon](GameObject& go) {
                                engine::RectTransform::Of(go).sizeDelta = {80, 80};
                                Theme::Icon(go, "Icon", icon, 80);
                            }};
}

engine::Label* BurstLabel(GameObject& parent, const std::string& name, glm::vec2 at) {
    auto* plate = Plate(parent, name, {280, 80}, at);
    auto* label = plate->GetGameObject().AddComponent<engine::Label>();
    Theme::Apply(*label, ThemeText::Body, ThemeSurface::Dark);
    label->fontSize = 52;
    label->raycastTarget = false;
    plate->GetGameObject().SetActive(false);
    return label;
}

void BuildCounters(GameObject& go, game::ScreenDate& panel) {
    engine::Engine& e = go.GetEngine();
    GameObject *coinIcon = nullptr, *gemIcon = nullptr;
    go.AddComponent<game::MoneyTween>()->moneyText =
        Ref<engine::Label>(Counter(go, "Money", ThemeIcon::Coin, -200, coinIcon));
    go.AddComponent<game::GemTween>()->gemText =
        Ref<engine::Label>(Counter(go, "Gem", ThemeIcon::Gem, 160, gemIcon));
    GameObject* fly = UiFactory::CreateStretched(e, "Rewards", &go);
    auto* coins = fly->AddComponent<game::MoneyClaimFx>();
    coins->moneyIcon = Ref<GameObject>(coinIcon);
    coins->spawnTrans = Ref<GameObject>(UiFactory::CreateObject(e, "CoinSpawn", fly, {10, 10}, {0, -200}));
    coins->minRdTrans =
        Ref<GameObject>(UiFactory::CreateObject(e, "CoinSpreadMin", fly, {10, 10}, {-220, -300}));
    coins->maxRdTrans =
        Ref<GameObject>(UiFactory::CreateObject(e, "CoinSpreadMax", fly, {10, 10}, {220, -100}));
    coins->moneyClaimTemplate = FlyingIcon("CoinClaim", ThemeIcon::Coin);
    coins->moneyIconTemplate = coins->moneyClaimTemplate;
    coins->moneyReward = Ref<engine::Label>(BurstLabel(*fly, "MoneyReward", {0, -380}));
    coins->root = Ref<GameObject>(fly);
    panel.moneyClaimFx = Ref<game::MoneyClaimFx>(coins);
    auto* gems = fly->AddComponent<game::GemClaimFx>();
    gems->gemIcon = Ref<GameObject>(gemIcon);
    gems->spawnTrans = Ref<GameObject>(UiFactory::CreateObject(e, "GemSpawn", fly, {10, 10}, {0, -200}));
    gems->minRdTrans =
        Ref<GameObject>(UiFactory::CreateObject(e, "GemSpreadMin", fly, {10, 10}, {-200, -300}));
    gems->maxRdTrans =
        Ref<GameObject>(UiFactory::CreateObject(e, "GemSpreadMax", fly, {10, 10}, {200, -100}));
    gems->gemClaimTemplate = FlyingIcon("GemClaim", ThemeIcon::Gem);
    gems->gemIconTemplate = gems->gemClaimTemplate;
    gems->gemReward = Ref<engine::Label>(BurstLabel(*fly, "GemReward", {0, -380}));
    panel.gemClaimFx = Ref<game::GemClaimFx>(gems);
}

engine::Slider* MeterBar(GameObject& parent) {
    auto* bar = UiFactory::CreateSlider(parent.GetEngine(), "HeartProcess", &parent, {520, 44}, {60, 0});
    bar->interactable = false;
    const std::string pill = engine::SpriteShapes::Name(engine::SpriteShape::Pill);
    auto* back = bar->GetGameObject().GetComponent<engine::Image>();
    back->sprite = pill;
    back->color = Theme::Colors().track;
    back->raycastTarget = false;
    if (auto* f = bar->GetTransform().Find("Fill Area/Fill")) {
        auto* img = f->GetComponent<engine::Image>();
        img->color = Theme::Colors().heart;
        img->sprite = pill;
        img->raycastTarget = false;
    }
    if (auto* handle = bar->GetTransform().Find("Handle Slide Area/Handle"))
        handle->GetComponent<engine::Image>()->SetEnabled(false);
    return bar;
}

void BuildMeter(GameObject& go, game::ScreenDate& panel) {
    GameObject& meter = Plate(go, "HeartMeter", {820, 130}, {0, kMeterY})->GetGameObject();
    GameObject* icon = Theme::Icon(meter, "HeartIcon", ThemeIcon::Heart, 100, {-330, 0});
    panel.heartRewardTrans = Ref<GameObject>(icon);
    panel.heartProcess = Ref<engine::Slider>(MeterBar(meter));
    auto* text =
        Theme::Text(meter, "TextProcess", "0/15", ThemeText::Body, ThemeSurface::Dark, {240, 80}, {60, 0});
    panel.textProcess = Ref<engine::Label>(text);
    // The hearts gained: the label is its plate's own object, shown once the heart flies.
    GameObject& gainedPlate = Plate(go, "HeartReward", {200, 90}, {-330, kMeterY - 110})->GetGameObject();
    auto* gained = gainedPlate.AddComponent<engine::Label>();
    Theme::Apply(*gained, ThemeText::Title, ThemeSurface::Dark);
    gained->raycastTarget = false;
    gainedPlate.SetActive(false);
    panel.heartReward = Ref<engine::Label>(gained);
    panel.emojiIcon = Ref<GameObject>(Theme::Icon(go, "Emoji", ThemeIcon::Heart, 120, {220, 180}));
    GameObject* flying = Theme::Icon(go, "FlyingHeart", ThemeIcon::Heart, 140, {0, 0});
    panel.heart = Ref<GameObject>(flying);
}

// An action: its button and, on a plate above it, the reward it pays.
engine::Button* Action(GameObject& list, const std::string& name, const std::string& label, ThemeButton kind,
                       ThemeIcon reward, float x, Ref<engine::Label>& rewardLabel) {
    GameObject& plate = Plate(list, name + "Reward", {300, 90}, {x, 110})->GetGameObject();
    Theme::Icon(plate, name + "RewardIcon", reward, 64, {-90, 0});
    rewardLabel = Ref<engine::Label>(Theme::Text(plate, name + "RewardText", "+0", ThemeText::Body,
                                                 ThemeSurface::Dark, {180, 80}, {40, 0}));
    std::optional<ThemeIcon> ad;
    if (kind == ThemeButton::Ad) ad = ThemeIcon::Ad;
    engine::Button* button = Theme::Button(list, "Btn" + name, kind, {320, 130}, {x, -20}, label, ad);
    if (GameObject* text = button->GetTransform().Find("Text"))
        if (auto* l = text->GetComponent<engine::Label>()) l->fontSize = 44;  // "Handshake" on one line
    return button;
}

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
