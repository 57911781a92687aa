/*
 * Builds a dark 1080 by 1920 overlay with a card and a name label on it, and returns the component
 * that refers to both.
 */
#include "content/ui/PetCelebrationTemplate.h"

#include "content/ui/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace content {

game::PetCelebration* BuildPetCelebration(engine::GameObject& parent) {
    using engine::GameObject;
    using engine::Ref;
    auto* overlay = Theme::Shape(parent, "UnlockPet", engine::SpriteShape::RoundedRect, Theme::Colors().dark,
                                 {1080, 1920});
    GameObject& go = overlay->GetGameObject();
    auto* celebration = go.AddComponent<game::PetCelebration>();
    auto* card = Theme::Card(go, "Card", {420, 420}, {0, 80}, "New pet!");
    Theme::Icon(card->GetGameObject(), "PetIcon", ThemeIcon::Heart, 200, {0, -20});
    celebration->card = Ref<GameObject>(&card->GetGameObject());
    // The name hangs on the overlay rather than on the card, so moving or scaling the card leaves
    // it in place.
    celebration->petName = Ref<engine::Label>(
        Theme::Text(go, "PetName", "", ThemeText::Title, ThemeSurface::Dark, {900, 100}, {0, -420}));
    // Whoever shows the celebration has to activate the overlay, which carries the component
    // itself.
    go.SetActive(false);
    return celebration;
}

}  // namespace content
