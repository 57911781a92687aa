#include "game/hud/Toasts.h"

namespace game {

void Toasts::Appear(UIPanel& panel, engine::Tween& scheduledClose, float seconds) {
    scheduledClose.Kill();
    panel.UIPanel::OnAppear();
    engine::Ref<UIPanel> self(&panel);
    // Game time: while a tutorial holds the time scale at 0 the toast waits with it.
    scheduledClose = engine::Tween::DelayedCall(panel, seconds, [self] {
        // Closed meanwhile by someone else: nothing more to close.
        if (UIPanel* p = self.Get(); p && p->GetGameObject().ActiveSelf()) p->Close();
    });
}

}  // namespace game
