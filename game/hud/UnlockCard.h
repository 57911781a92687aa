// The animated card of an unlock: it grows, its icon fades in and its two decorations appear;
// the skill card then flies to its button. Every step runs on unscaled time, since the skill card
// plays while the game is stopped.
#pragma once

#include <functional>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class UnlockCard : public QVBehaviour {
public:
    static constexpr float kGrowScale = 2.0f;
    static constexpr float kDimDelay = 0.1f;
    static constexpr float kDimSeconds = 0.1f;
    static constexpr float kDimAlpha = 0.1f;
    static constexpr float kLandScale = 0.7f;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> decorationLeft;   // child 0
    engine::Ref<engine::GameObject> decorationRight;  // child 2
    engine::Ref<engine::Label> caption;               // the name of what was unlocked

    // Grows over growSeconds, then reveals the icon over revealSeconds and calls onRevealed.
    void Play(const std::string& sprite, const std::string& name, float growSeconds, float revealSeconds,
              std::function<void()> onRevealed);
    // After delay, flies to `to` (world) over seconds, shrinking, and calls onArrived.
    void FlyTo(const glm::vec3& to, float delay, float seconds, std::function<void()> onArrived);
    // Back where and as large as it was when it last started playing.
    void Restore();

private:
    void Reveal(float revealSeconds, std::function<void()> onRevealed);
    void SetDecorations(bool on);

    glm::vec3 _root{0.0f};
    glm::vec3 _rootScale{1.0f};
};

}  // namespace game
