// A skill slot that takes a dragged skill icon; an icon dropped on a full slot trades places
// with the one there.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/config/SkillConfig.h"
#include "game/core/framework/QVBehaviour.h"
#include "game/hub/DragableItem.h"

namespace game {

class IconSkill : public QVBehaviour, public engine::DropHandler {
public:
    engine::Ref<engine::Image> iconSkill;
    bool isChooseSkill = false;
    engine::Ref<DragableItem> skillItem;
    int posIndex = 0;
    SkillConfig skillConfig;

    // Takes the icon among its children as the slot's item, of the config's skill.
    void LoadInfor(const SkillConfig& config);
    void SetActiveIcon(bool active);
    bool CheckActiveIcon() const;
    void OnDrop(engine::PointerEventData& e) override;
};

}  // namespace game
