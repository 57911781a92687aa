// A skill icon the player drags between skill slots. While dragged it rides above everything
// under the root of its hierarchy and lets the pointer through to the slot below it.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/config/SkillType.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class DragableItem : public QVBehaviour, public engine::DragHandler {
public:
    SkillType skillType = SkillType::None;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::GameObject> parentAfterDrag;  // where the icon lands when let go

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
};

}  // namespace game
