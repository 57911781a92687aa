#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options.push_back(OptionData{t, {}});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Label* caption = captionText.Get();
    if (!caption) return;
    caption->text = (_value >= 0 && _value < static_cast<int>(options.size()))
                        ? options[static_cast<size_t>(_value)].text
                        : "";
}

void Dropdown::Set(int v, bool notify) {
    int last = static_cast<int>(options.size()) - 1;
    v = std::clamp(v, 0, std::max(0, last));
    if (v == _value) return;
    _value = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(v);
}

void Dropdown::OnPointerClick(PointerEventData& /*e*/) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled()) return;
    Canvas* own = GetGameObject().GetComponentInParent<Canvas>();
    if (!own) return;
    Engine& e = GetEngine();
    RectTransform& self = RectTransform::Of(GetGameObject());
    float h = itemHeight > 0 ? itemHeight : self.GetSize().y;

    GameObject* rootObj = &own->RootCanvas()->GetGameObject();
    GameObject* blocker = e.CreateGameObject("Blocker", rootObj);
    RectTransform::Of(*blocker).Stretch();
    auto* bc = blocker->AddComponent<Canvas>();
    bc->overrideSorting = true;
    bc->sortingOrder = kListSortingOrder - 1;
    blocker->AddComponent<Image>()->color = glm::vec4(0.0f);
    blocker->AddComponent<Button>()->onClick.AddListener(this, 0, [this] { Hide(); });

    GameObject* list = e.CreateGameObject("Dropdown List", &GetGameObject());
    RectTransform& lr = RectTransform::Of(*list);
    lr.anchorMin = {0.0f, 0.0f};
    lr.anchorMax = {1.0f, 0.0f};
    lr.pivot = {0.5f, 1.0f};
    lr.sizeDelta = {0.0f, h * static_cast<float>(options.size())};
    lr.SetAnchoredPosition({0.0f, 0.0f});
    auto* lc = list->AddComponent<Canvas>();
    lc->overrideSorting = true;
    lc->sortingOrder = kListSortingOrder;
    list->AddComponent<Image>();
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* item = e.CreateGameObject("Item " + std::to_string(i) + ": " + options[i].text, list);
        RectTransform& ir = RectTransform::Of(*item);
        ir.anchorMin = {0.0f, 1.0f};
        ir.anchorMax = {1.0f, 1.0f};
        ir.pivot = {0.5f, 1.0f};
        ir.sizeDelta = {0.0f, h};
        ir.SetAnchoredPosition({0.0f, -h * static_cast<float>(i)});
        item->AddComponent<Image>();
        int index = static_cast<int>(i);
        item->AddComponent<Button>()->onClick.AddListener(this, static_cast<uintptr_t>(i) + 1,
                                                          [this, index] { Choose(index); });
        GameObject* text = e.CreateGameObject("Item Label", item);
        RectTransform::Of(*text).Stretch();
        auto* label = text->AddComponent<Label>();
        label->text = options[i].text;
        label->richText = false;
        label->raycastTarget = false;
    }
    _list = Ref<GameObject>(list);
    _blocker = Ref<GameObject>(blocker);
}

void Dropdown::Hide() {
    // Gone from hit testing at once; destroyed at the end of the frame.
    for (GameObject* go : {_list.Get(), _blocker.Get()})
        if (go) {
            go->SetActive(false);
            GetEngine().Destroy(go);
        }
    _list = nullptr;
    _blocker = nullptr;
}

void Dropdown::Choose(int index) {
    Hide();
    SetValue(index);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

}  // namespace engine
