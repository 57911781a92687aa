// The skill reward popup: it opens and closes with the panel base and has nothing of its own.
#pragma once

#include "engine/ui/Button.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class PopupSkillReward : public TypedPanel<PopupSkillReward, UiPanelType::PopupSkillReward> {
public:
    engine::Ref<engine::Button> closeButton;

    void RegisterEvent() override;
    void UnregisterEvent() override;
};

}  // namespace game
