/*
 * Builds the rename popup in one pass: the panel component first, then the backdrop and the card,
 * then the card's children. Widgets are held in local pointers and stored in the panel's
 * references near the end, apart from the title, which is looked up and stored at once. The name
 * limit and the warning text come from the panel class, so the view repeats no rule of its own.
 */
#include "content/ui/GeneralPopupTemplates.h"
#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/hub/PopupRename.h"

namespace content {

void BuildPopupRename(engine::GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupRename>(go);
    Theme::Dim(go);
    auto* window = Theme::Card(go, "Window", {860, 700}, {0, 0}, "YOUR NAME");
    engine::GameObject& card = window->GetGameObject();
    // The card creates its own title, so it is fetched by child name. If no such child exists,
    // renameText stays as it was.
    if (auto* title = card.GetTransform().Find("Title"))
        panel->renameText = engine::Ref<engine::Label>(title->GetComponent<engine::Label>());
    Theme::Shape(card, "InputWell", engine::SpriteShape::RoundedRect, Theme::Colors().inset, {680, 120},
                 {0, 120});
    engine::InputField* input = engine::UiFactory::CreateInputField(go.GetEngine(), "InputName", &card,
                                                                    "Your name", {660, 110}, {0, 120});
    // The field's limit and the note below read the same constant, so the two cannot disagree.
    input->characterLimit = game::PopupRename::kMaxNameLength;
    // Restyles the field's own two labels to match the theme; a missing child or label is skipped.
    for (const char* part : {"Text", "Placeholder"})
        if (auto* p = input->GetTransform().Find(part))
            if (auto* label = p->GetComponent<engine::Label>())
                Theme::Apply(*label, ThemeText::Body, ThemeSurface::Panel);
    Theme::Text(card, "LimitNote", "Up to " + std::to_string(game::PopupRename::kMaxNameLength) + " letters",
                ThemeText::Caption, ThemeSurface::Panel, {660, 60}, {0, 30});
    auto* warning = Theme::Text(card, "NotifyExist", game::PopupRename::kTakenText, ThemeText::Body,
                                ThemeSurface::Panel, {700, 80}, {0, -40});
    warning->color = Theme::Colors().close;
    auto* button = Theme::Button(card, "BtnRename", ThemeButton::Primary, {400, 130}, {0, -200}, "RENAME",
                                 ThemeIcon::Ad);
    engine::GameObject& b = button->GetGameObject();
    // Parented to the button, so the offset of -150 is measured from the button and not from the
    // card.
    auto* shiny =
        Theme::Shape(b, "Shiny", engine::SpriteShape::Burst, Theme::Colors().glow, {160, 160}, {-150, 0});
    auto* close = Theme::Button(card, "BtnClose", ThemeButton::Close, {110, 110}, {385, 295});
    panel->inputName = engine::Ref<engine::InputField>(input);
    panel->notifyExist = engine::Ref<engine::GameObject>(&warning->GetGameObject());
    panel->notifyText = engine::Ref<engine::Label>(warning);
    panel->shiny = engine::Ref<engine::GameObject>(&shiny->GetGameObject());
    panel->adIcon = engine::Ref<engine::GameObject>(b.GetTransform().Find("Icon"));
    panel->renameButtonText = engine::Ref<engine::Label>(Theme::ButtonLabel(*button));
    panel->renameButton = engine::Ref<engine::Button>(button);
    panel->closeButton = engine::Ref<engine::Button>(close);
}

}  // namespace content
