#include "game/core/ui/UiTweens.h"

namespace game {

void UiTweens::Scale(engine::Transform& t, const ScaleSpec& spec, AxisEase both, AxisEase x, AxisEase y,
                     std::function<void()> onComplete, const engine::Object* link) {
    auto prepare = [&](engine::Tween tw, AxisEase ease) {
        tw.SetDelay(spec.delay).SetUnscaled(spec.unscaled).SetEase(ease.type, ease.curve);
        if (link) tw.SetLink(link);
        return tw;
    };
    if (!spec.separateAxes) {
        prepare(engine::Tween::Scale(t, glm::vec3(spec.to, spec.to, 1.0f), spec.duration), both)
            .OnComplete(std::move(onComplete));
        return;
    }
    prepare(engine::Tween::ScaleX(t, spec.to, spec.duration), x).OnComplete(std::move(onComplete));
    prepare(engine::Tween::ScaleY(t, spec.to, spec.duration), y);
}

}  // namespace game
