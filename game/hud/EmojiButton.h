// The hub's emoji picker: the main button opens a row of emoji buttons and a close button; an
// emoji button makes the hub avatar show that emoji.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "game/core/framework/QVBehaviour.h"
#include "game/core/ui/QVButton.h"

namespace game {

class EmojiButton : public QVBehaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<QVButton> closeButton;
    engine::Ref<QVButton> thisButton;
    std::vector<engine::Ref<QVButton>> emojiButtons;  // emoji i + 1 each
    engine::Ref<engine::GameObject> iconButton;

    void OpenEmojiList();
    // The ends of the open and close animations; without clips they follow at once.
    void EndOpen();
    void CloseEmojiList();
    void EndClose();
    void ShowEmoji(int emojiIndex);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void SetEmojisShown(bool shown);
    void SetOpen(bool open);
    glm::vec3 _originPos{0};
    glm::vec2 _sizeDelta{0};
};

}  // namespace game
