/*
 * Lays out the slap duel's display as two mirrored plates and hands their changing parts to the
 * panel component. The builder creates the panel on the root first, then calls Side once per
 * fighter. Side takes references to the panel's own fields, so whatever it creates is stored there
 * directly.
 */
#include "content/ui/ScreenSlapTouramentMainTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/modes/slap/ScreenSlapTouramentMain.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;

// One side's plate: the name, the health bar with its number and the damage it just took.
void Side(GameObject& go, const std::string& name, float x, Ref<engine::Label>& avatar,
          Ref<engine::Label>& health, Ref<engine::Label>& taken, Ref<engine::Slider>& bar) {
    // A copy, so lowering the alpha leaves the shared palette alone.
    glm::vec4 plateColor = Theme::Colors().dark;
    plateColor.a = 0.85f;
    GameObject& plate =
        Theme::Shape(go, name, engine::SpriteShape::RoundedRect, plateColor, {480, 220}, {x, 800})
            ->GetGameObject();
    avatar = Ref<engine::Label>(
        Theme::Text(plate, name + "Avatar", name, ThemeText::Body, ThemeSurface::Dark, {440, 70}, {0, 60}));
    auto* slider =
        engine::UiFactory::CreateSlider(go.GetEngine(), name + "HealthSlider", &plate, {420, 40}, {0, -5});
    // Display only: the bar refuses input and starts at 1 without raising a change notification.
    slider->interactable = false;
    slider->SetValueWithoutNotify(1);
    bar = Ref<engine::Slider>(slider);
    health = Ref<engine::Label>(Theme::Text(plate, name + "Health", "0", ThemeText::Caption,
                                            ThemeSurface::Dark, {420, 50}, {0, -65}));
    // A child of the root, not of the plate: the plate spans y 690 to 910 and this label 555 to
    // 645, just below it.
    taken = Ref<engine::Label>(
        Theme::Text(go, name + "TakeDmg", "", ThemeText::Title, ThemeSurface::Dark, {300, 90}, {x, 600}));
}

}  // namespace

void BuildScreenSlapTouramentMain(GameObject& go) {
    auto* panel = BuildPanelRoot<game::ScreenSlapTouramentMain>(go);
    panel->playerSprite = {"You"};
    // Plates 480 wide at -270 and 270 cover -510 to -30 and 30 to 510.
    Side(go, "Player", -270, panel->playerAvatar, panel->playerHealth, panel->playerTakeDmg,
         panel->playerHealthSlider);
    Side(go, "Enemy", 270, panel->enemyAvatar, panel->enemyHealth, panel->enemyTakeDmg,
         panel->enemyHealthSlider);
}

}  // namespace content
