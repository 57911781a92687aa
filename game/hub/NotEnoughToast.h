// What the two not-enough-currency toasts share: each showing runs the appearance and closes the
// toast after a second of real time, so it closes even while the game is paused. The first wait to
// end closes it.
#pragma once

#include "engine/tween/Tween.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

template <class T, UiPanelType Id>
class NotEnoughToast : public TypedPanel<T, Id> {
public:
    static constexpr float kSeconds = 1.0f;

    void OnAppear() override {
        UIPanel::OnAppear();
        this->SetInstance(static_cast<T*>(this));
        engine::Ref<UIPanel> self(this);
        engine::Tween::DelayedCall(*this, kSeconds, [self] {
            if (UIPanel* p = self.Get(); p && p->GetGameObject().ActiveSelf()) p->Close();
        }).SetUnscaled();
    }
};

}  // namespace game
