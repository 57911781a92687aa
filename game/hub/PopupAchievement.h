// The achievement list: one row per achievement kind, each with its own goal and gems per step.
// The game stands still while it is open.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "game/core/ui/TypedPanel.h"
#include "game/hub/AchievementElement.h"

namespace game {

class PopupAchievement : public TypedPanel<PopupAchievement, UiPanelType::PopupAchievement> {
public:
    static constexpr float RowTop = 300;
    static constexpr float RowStep = 250;

    engine::Ref<engine::GameObject> content;
    engine::Template achievmentTemplate;
    std::vector<engine::Ref<AchievementElement>> listAchievment;
    engine::Ref<engine::Button> closeButton;

    void Close() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

protected:
    void Init() override;
};

}  // namespace game
