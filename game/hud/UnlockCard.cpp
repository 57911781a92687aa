/*
 * Chains tweens into the unlock animation. Play grows the card and on completion calls Reveal,
 * which brings the icon in faintly, shows the decorations and then fades the icon to full. FlyTo
 * is a separate step for the caller to start, and Restore returns to the position and scale that
 * Play recorded, so Play has to run first. The chained callbacks look the card up through a Ref,
 * so the chain stops if it is gone.
 */
#include "game/hud/UnlockCard.h"

#include "game/core/audio/AudioAssistant.h"

namespace game {

void UnlockCard::SetDecorations(bool on) {
    for (auto* d : {&decorationLeft, &decorationRight})
        if (auto* go = d->Get()) go->SetActive(on);
}

void UnlockCard::Play(const std::string& sprite, const std::string& name, float growSeconds,
                      float revealSeconds, std::function<void()> onRevealed) {
    engine::Transform& t = GetTransform();
    SetDecorations(false);
    if (auto* c = caption.Get()) c->SetText(name);
    _root = t.GetPosition();
    _rootScale = t.localScale;
    // An earlier grow or flight still running would otherwise compete with the new scale.
    engine::Tween::KillTweensOf(t);
    if (auto* i = icon.Get()) {
        i->sprite = sprite;
        engine::Tween::KillTweensOf(*i);
        // At once: a scaled fade would wait while the game is stopped and blank the icon later.
        i->SetAlpha(0);
    }
    AudioAssistant::Shot(TypeSound::NewSkill);
    engine::Ref<UnlockCard> self(this);
    engine::Tween::Scale(t, kGrowScale, growSeconds)
        .SetUnscaled()
        .OnComplete([self, revealSeconds, onRevealed = std::move(onRevealed)]() mutable {
            if (auto* c = self.Get()) c->Reveal(revealSeconds, std::move(onRevealed));
        });
}

void UnlockCard::Reveal(float revealSeconds, std::function<void()> onRevealed) {
    engine::Image* i = icon.Get();
    // With no icon the chain ends here and onRevealed is not called.
    if (!i) return;
    engine::Ref<UnlockCard> self(this);
    // Rises from the alpha of 0 set in Play to 0.1; with the delay of 0.1 seconds and the fade of
    // 0.1, the decorations appear 0.2 seconds after the growth ends.
    engine::Tween::Fade(*i, kDimAlpha, kDimSeconds)
        .SetDelay(kDimDelay)
        .SetUnscaled()
        .OnComplete([self, revealSeconds, onRevealed = std::move(onRevealed)]() mutable {
            auto* c = self.Get();
            engine::Image* image = c ? c->icon.Get() : nullptr;
            if (!image) return;
            c->SetDecorations(true);
            engine::Tween::Fade(*image, 1.0f, revealSeconds).SetUnscaled().OnComplete(std::move(onRevealed));
        });
}

void UnlockCard::FlyTo(const glm::vec3& to, float delay, float seconds, std::function<void()> onArrived) {
    engine::Transform& t = GetTransform();
    engine::Tween::Scale(t, kLandScale, seconds).SetDelay(delay).SetUnscaled();
    // Only the move reports arrival; it shares its delay and duration with the scale, so both
    // finish together.
    engine::Tween::Move(t, to, seconds).SetDelay(delay).SetUnscaled().OnComplete(std::move(onArrived));
}

void UnlockCard::Restore() {
    engine::Transform& t = GetTransform();
    // Stopped first, or a tween still running would overwrite the restored values.
    engine::Tween::KillTweensOf(t);
    t.SetPosition(_root);
    t.localScale = _rootScale;
}

}  // namespace game
