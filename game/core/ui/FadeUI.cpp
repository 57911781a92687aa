#include "game/core/ui/FadeUI.h"

namespace game {

void FadeUI::OnEnable() {
    engine::Graphic* g = mask.Get();
    if (!g) return;
    _loop.Kill();
    g->SetAlpha(1);
    _loop = engine::Tween::Fade(*g, 0.0f, fadeTime).SetLoops(-1, engine::LoopType::Yoyo).SetUnscaled();
}

void FadeUI::OnDisable() {
    _loop.Kill();
}

}  // namespace game
