#include "engine/ui/UiFactory.h"

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

GameObject* UiFactory::CreateObject(Engine& e, const std::string& name, GameObject* parent, glm::vec2 size,
                                    glm::vec2 position) {
    GameObject* go = e.CreateGameObject(name, parent);
    RectTransform& rt = RectTransform::Of(*go);
    rt.sizeDelta = size;
    rt.SetAnchoredPosition(position);
    return go;
}

GameObject* UiFactory::CreateStretched(Engine& e, const std::string& name, GameObject* parent) {
    GameObject* go = e.CreateGameObject(name, parent);
    RectTransform::Of(*go).Stretch();
    return go;
}

Canvas* UiFactory::CreateCanvas(Engine& e, const std::string& name, GameObject* parent, int sortingOrder,
                                RenderMode mode) {
    GameObject* go = CreateStretched(e, name, parent);
    auto* c = go->AddComponent<Canvas>();
    c->renderMode = mode;
    c->sortingOrder = sortingOrder;
    if (parent && parent->GetComponentInParent<Canvas>()) c->overrideSorting = true;
    c->FitToScreen();
    return c;
}

Image* UiFactory::CreateImage(Engine& e, const std::string& name, GameObject* parent, glm::vec2 size,
                              glm::vec2 position) {
    return CreateObject(e, name, parent, size, position)->AddComponent<Image>();
}

Label* UiFactory::CreateLabel(Engine& e, const std::string& name, GameObject* parent, const std::string& text,
                              glm::vec2 size, glm::vec2 position) {
    auto* l = CreateObject(e, name, parent, size, position)->AddComponent<Label>();
    l->text = text;
    return l;
}

Button* UiFactory::CreateButton(Engine& e, const std::string& name, GameObject* parent, glm::vec2 size,
                                glm::vec2 position, const std::string& text) {
    GameObject* go = CreateObject(e, name, parent, size, position);
    auto* img = go->AddComponent<Image>();
    auto* b = go->AddComponent<Button>();
    b->targetGraphic = Ref<Graphic>(img);
    if (!text.empty()) {
        GameObject* t = CreateStretched(e, "Text", go);
        auto* l = t->AddComponent<Label>();
        l->text = text;
        l->alignment = TextAnchor::MiddleCenter;
        l->raycastTarget = false;
    }
    return b;
}

Slider* UiFactory::CreateSlider(Engine& e, const std::string& name, GameObject* parent, glm::vec2 size,
                                glm::vec2 position) {
    GameObject* go = CreateObject(e, name, parent, size, position);
    go->AddComponent<Image>();
    GameObject* area = CreateStretched(e, "Fill Area", go);
    GameObject* fill = CreateStretched(e, "Fill", area);
    fill->AddComponent<Image>()->raycastTarget = false;
    GameObject* handleArea = CreateStretched(e, "Handle Slide Area", go);
    GameObject* handle = CreateObject(e, "Handle", handleArea, {size.y, 0});
    handle->AddComponent<Image>();
    auto* s = go->AddComponent<Slider>();
    s->fillRect =
        Ref<RectTransform>(go->GetTransform().Find("Fill Area/Fill")->GetComponent<RectTransform>());
    s->handleRect = Ref<RectTransform>(handle->GetComponent<RectTransform>());
    s->UpdateVisuals();
    return s;
}

Toggle* UiFactory::CreateToggle(Engine& e, const std::string& name, GameObject* parent, glm::vec2 size,
                                glm::vec2 position) {
    GameObject* go = CreateObject(e, name, parent, size, position);
    GameObject* bg = CreateStretched(e, "Background", go);
    auto* bgImg = bg->AddComponent<Image>();
    GameObject* check = CreateStretched(e, "Checkmark", bg);
    auto* checkImg = check->AddComponent<Image>();
    checkImg->raycastTarget = false;
    checkImg->SetEnabled(false);
    auto* t = go->AddComponent<Toggle>();
    t->targetGraphic = Ref<Graphic>(bgImg);
    t->graphic = Ref<Graphic>(checkImg);
    return t;
}

InputField* UiFactory::CreateInputField(Engine& e, const std::string& name, GameObject* parent,
                                        const std::string& placeholder, glm::vec2 size, glm::vec2 position) {
    GameObject* go = CreateObject(e, name, parent, size, position);
    go->AddComponent<Image>();
    auto* ph = CreateStretched(e, "Placeholder", go)->AddComponent<Label>();
    ph->text = placeholder;
    ph->raycastTarget = false;
    ph->alignment = TextAnchor::MiddleLeft;
    auto* text = CreateStretched(e, "Text", go)->AddComponent<Label>();
    text->raycastTarget = false;
    text->richText = false;
    text->alignment = TextAnchor::MiddleLeft;
    auto* f = go->AddComponent<InputField>();
    f->textComponent = Ref<Label>(text);
    f->placeholder = Ref<Graphic>(ph);
    return f;
}

ScrollRect* UiFactory::CreateScrollView(Engine& e, const std::string& name, GameObject* parent,
                                        glm::vec2 size, glm::vec2 position) {
    GameObject* go = CreateObject(e, name, parent, size, position);
    go->AddComponent<Image>();
    GameObject* viewport = CreateStretched(e, "Viewport", go);
    viewport->AddComponent<RectMask2D>();
    GameObject* content = e.CreateGameObject("Content", viewport);
    RectTransform& cr = RectTransform::Of(*content);
    cr.anchorMin = {0.0f, 1.0f};
    cr.anchorMax = {1.0f, 1.0f};
    cr.pivot = {0.5f, 1.0f};
    cr.sizeDelta = {0.0f, 0.0f};
    cr.SetAnchoredPosition({0.0f, 0.0f});
    content->AddComponent<VerticalLayoutGroup>();
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* s = go->AddComponent<ScrollRect>();
    s->viewport = Ref<RectTransform>(viewport->GetComponent<RectTransform>());
    s->content = Ref<RectTransform>(&cr);
    return s;
}

Dropdown* UiFactory::CreateDropdown(Engine& e, const std::string& name, GameObject* parent, glm::vec2 size,
                                    glm::vec2 position) {
    GameObject* go = CreateObject(e, name, parent, size, position);
    go->AddComponent<Image>();
    auto* caption = CreateStretched(e, "Label", go)->AddComponent<Label>();
    caption->raycastTarget = false;
    caption->alignment = TextAnchor::MiddleLeft;
    auto* d = go->AddComponent<Dropdown>();
    d->captionText = Ref<Label>(caption);
    return d;
}

}  // namespace engine
