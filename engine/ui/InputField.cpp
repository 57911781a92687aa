#include "engine/ui/InputField.h"

#include "engine/ui/EventSystem.h"

namespace engine {

void InputField::Set(const std::string& text, bool notify) {
    std::u32string cps = RichText::DecodeUtf8(text);
    if (characterLimit > 0 && cps.size() > static_cast<size_t>(characterLimit))
        cps.resize(static_cast<size_t>(characterLimit));
    std::string value = RichText::EncodeUtf8(cps);
    if (value == _text) return;
    _text = value;
    UpdateLabel();
    if (notify) onValueChanged.Invoke(_text);
}

bool InputField::Accepts(char32_t c, const std::u32string& current) const {
    if (c < 0x20 || c == 0x7f) return false;  // control characters never enter the text
    switch (contentType) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
            return (c >= U'0' && c <= U'9') || (c == U'-' && current.empty());
        case ContentType::DecimalNumber:
            return (c >= U'0' && c <= U'9') || (c == U'-' && current.empty()) ||
                   (c == U'.' && current.find(U'.') == std::u32string::npos);
        case ContentType::Alphanumeric:
            return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    }
    return false;
}

void InputField::OnTextInput(const std::string& text) {
    if (!_focused || readOnly || !IsInteractable()) return;
    std::u32string cur = RichText::DecodeUtf8(_text);
    for (char32_t c : RichText::DecodeUtf8(text)) {
        if (characterLimit > 0 && cur.size() >= static_cast<size_t>(characterLimit)) break;
        if (Accepts(c, cur)) cur.push_back(c);
    }
    Set(RichText::EncodeUtf8(cur), true);
}

void InputField::OnKey(UiKey key) {
    if (!_focused) return;
    switch (key) {
        case UiKey::Backspace: {
            if (readOnly || !IsInteractable()) return;
            std::u32string cur = RichText::DecodeUtf8(_text);
            if (cur.empty()) return;
            cur.pop_back();
            Set(RichText::EncodeUtf8(cur), true);
            return;
        }
        case UiKey::Return:
            onSubmit.Invoke(_text);
            [[fallthrough]];
        case UiKey::Escape:
            if (EventSystem::Of(GetEngine()).GetSelected() == &GetGameObject())
                EventSystem::Of(GetEngine()).SetSelected(nullptr);  // ends the edit
            else
                EndEdit();
            return;
    }
}

void InputField::OnPointerClick(PointerEventData& /*e*/) {
    if (IsActiveAndEnabled() && IsInteractable()) EventSystem::Of(GetEngine()).SetSelected(&GetGameObject());
}

void InputField::OnSelect() {
    if (IsInteractable()) _focused = true;
}

void InputField::OnDeselect() {
    EndEdit();
}

void InputField::EndEdit() {
    if (!_focused) return;
    _focused = false;
    onEndEdit.Invoke(_text);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

void InputField::UpdateLabel() {
    if (Label* l = textComponent.Get()) {
        l->richText = false;
        l->text = _text;
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(_text.empty());
}

}  // namespace engine
