/*
 * Switches the picker between a closed look (main icon) and an open one (emoji row and close
 * button) by toggling objects and the animator's Open flag. The icon's active flag doubles as the
 * state: opening requires it and hides it, closing brings it back. A picked emoji goes out as an
 * event and leaves the list open.
 */
#include "game/hud/EmojiButton.h"

#include "engine/ui/RectTransform.h"
#include "game/core/EventGlobalManager.h"

namespace game {

void EmojiButton::Awake() {
    _originPos = GetTransform().localPosition;
    if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>()) _sizeDelta = rect->sizeDelta;
    SetEmojisShown(false);
    if (auto* close = closeButton.Get()) close->GetGameObject().SetActive(false);
    if (auto* icon = iconButton.Get()) icon->SetActive(true);
}

// Restores the closed look with the position and size Awake() recorded, so a picker switched off
// while open or halfway through an animation comes back closed and in place.
void EmojiButton::OnDisable() {
    if (auto* icon = iconButton.Get()) icon->SetActive(true);
    if (auto* close = closeButton.Get()) close->GetGameObject().SetActive(false);
    SetEmojisShown(false);
    GetTransform().localPosition = _originPos;
    if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>()) rect->sizeDelta = _sizeDelta;
}

void EmojiButton::OpenEmojiList() {
    engine::GameObject* icon = iconButton.Get();
    // A hidden icon means the list is already open, so a second press does nothing.
    if (!icon || !icon->ActiveSelf()) return;
    SetEmojisShown(true);
    icon->SetActive(false);
    SetOpen(true);
    EndOpen();
}

void EmojiButton::EndOpen() {
    if (auto* close = closeButton.Get()) close->Show(false);
}

void EmojiButton::CloseEmojiList() {
    GetEngine().GetLog().Info("Close Emoji");
    if (auto* close = closeButton.Get()) close->GetGameObject().SetActive(false);
    SetOpen(false);
    EndClose();
}

void EmojiButton::EndClose() {
    if (auto* icon = iconButton.Get()) icon->SetActive(true);
    SetEmojisShown(false);
}

void EmojiButton::ShowEmoji(int emojiIndex) {
    if (auto* evm = EventGlobalManager::Instance()) evm->OnShowEmojiIcon.Dispatch(emojiIndex);
}

void EmojiButton::SetEmojisShown(bool shown) {
    for (auto& ref : emojiButtons)
        if (auto* b = ref.Get()) b->GetGameObject().SetActive(shown);
}

void EmojiButton::SetOpen(bool open) {
    if (auto* an = animator.Get()) an->SetBool("Open", open);
}

}  // namespace game
