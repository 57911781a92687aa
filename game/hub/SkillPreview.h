// One cell of the skill preview grid: a level of a skill, locked until that many skills are unlocked.
#pragma once

#include "engine/ui/Image.h"
#include "game/core/framework/QVBehaviour.h"
#include "game/core/ui/QVButton.h"

namespace game {

class PopupSkillSort;

class SkillPreview : public QVBehaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::GameObject> iconUpgrade;
    engine::Ref<engine::GameObject> selectBorder;
    engine::Ref<engine::GameObject> normalBorder;
    engine::Ref<engine::Button> previewButton;

    void LoadInfor(int index, PopupSkillSort* popup);
    void OnClickPreviewButton();
    void SetSelectBorder(bool selectedCell);
    int Index() const { return _index; }

protected:
    void Start() override;

private:
    engine::Ref<PopupSkillSort> _popupSkillSort;
    int _index = 0;
};

}  // namespace game
