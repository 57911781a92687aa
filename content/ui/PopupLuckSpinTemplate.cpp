/*
 * Lays out the spin controls and links them to game::PopupLuckSpin, which gets the free button's
 * label too, so that its caption can change. Unlike a centred dialog it adds no dimmed backdrop,
 * which would cover the 3D wheel.
 */
#include "content/ui/PopupLuckSpinTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/PetCelebrationTemplate.h"
#include "content/ui/Theme.h"
#include "engine/ui/Label.h"
#include "game/hub/PopupLuckSpin.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;

}  // namespace

void BuildPopupLuckSpin(GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupLuckSpin>(go);
    GameObject& band = Theme::Card(go, "Window", {900, 360}, {0, -700}, "Lucky Wheel")->GetGameObject();
    auto* spinBtn = Theme::Button(band, "BtnSpin", ThemeButton::Primary, {360, 130}, {-195, -50}, "Spin");
    auto* spinAds =
        Theme::Button(band, "BtnSpinAds", ThemeButton::Ad, {360, 130}, {195, -50}, "Spin", ThemeIcon::Ad);
    // Parented to the root, not the band, so the position counts from the popup's centre and puts
    // the button near the top.
    auto* back = Theme::Button(go, "BtnBack", ThemeButton::Close, {110, 110}, {430, 820});
    panel->spinBtn = Ref<engine::Button>(spinBtn);
    panel->spinBtnLabel = Ref<engine::Label>(Theme::ButtonLabel(*spinBtn));
    panel->spinAdsBtn = Ref<engine::Button>(spinAds);
    panel->backButton = Ref<engine::Button>(back);
    // Built last on the root, so the pet card draws over the band and the buttons.
    panel->unlockPet = Ref<game::PetCelebration>(BuildPetCelebration(go));
}

}  // namespace content
