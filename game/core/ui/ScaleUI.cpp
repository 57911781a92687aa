#include "game/core/ui/ScaleUI.h"

#include "engine/tween/Tween.h"

namespace game {

void ScaleUI::OnEnable() {
    engine::GameObject* bg = BGScale.Get();
    if (!bg) return;
    engine::Tween::KillTweensOf(bg->GetTransform());
    if (type == UIAnimType::Scale)
        bg->GetTransform().localScale = glm::vec3(from);
    else
        bg->GetTransform().localRotation = glm::quat(glm::radians(glm::vec3(0, 0, from)));
    Cycle();
}

void ScaleUI::Cycle() {
    engine::GameObject* bg = BGScale.Get();
    if (!bg) return;
    engine::Transform& t = bg->GetTransform();
    if (!IsActiveAndEnabled()) {
        engine::Tween::KillTweensOf(t);
        return;
    }
    engine::Ref<ScaleUI> self(this);
    auto next = [self] {
        if (ScaleUI* s = self.Get()) s->Cycle();
    };
    if (type == UIAnimType::Scale) {
        engine::Ref<engine::GameObject> target = BGScale;
        glm::vec3 back = scaleVector * from;
        float time = scaleTime;
        engine::Tween::Scale(t, scaleVector * to, scaleTime)
            .SetUnscaled()
            .OnComplete([target, back, time, next] {
                if (engine::GameObject* g = target.Get())
                    engine::Tween::Scale(g->GetTransform(), back, time).SetUnscaled().OnComplete(next);
            });
    } else {
        engine::Ref<engine::GameObject> target = BGScale;
        float back = from, time = scaleTime;
        engine::Tween::RotateLocal(t, glm::vec3(0, 0, to), scaleTime)
            .SetUnscaled()
            .OnComplete([target, back, time, next] {
                if (engine::GameObject* g = target.Get())
                    engine::Tween::RotateLocal(g->GetTransform(), glm::vec3(0, 0, back), time)
                        .SetUnscaled()
                        .OnComplete(next);
            });
    }
}

void ScaleUI::OnDisable() {
    if (engine::GameObject* bg = BGScale.Get()) engine::Tween::KillTweensOf(bg->GetTransform());
}

}  // namespace game
