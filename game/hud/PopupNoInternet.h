// A toast telling the player the connection is missing (its text is the template's); it closes by
// itself after three seconds of game time.
#pragma once

#include "engine/tween/Tween.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class PopupNoInternet : public TypedPanel<PopupNoInternet, UiPanelType::PopupNoInternet> {
public:
    static constexpr float kSeconds = 3.0f;

    static PopupNoInternet* Show();

private:
    engine::Tween _scheduledClose;

    friend class Toasts;
};

}  // namespace game
