/*
 * Shows a grid cell's lock and borders and passes its click to the popup. LoadInfor must run
 * before a click can have an effect, since it supplies the index and the popup.
 */
#include "game/hub/SkillPreview.h"

#include "game/core/GameManager.h"
#include "game/hub/PopupSkillSort.h"

namespace game {

void SkillPreview::LoadInfor(int index, PopupSkillSort* popup) {
    _index = index;
    _popupSkillSort = engine::Ref<PopupSkillSort>(popup);
    auto* gm = Gm();
    int unlocked = gm ? gm->data.skillData.skillUnlock : 0;
    // A count of 3 leaves cells 0 to 2 open and locks cell 3 onward.
    if (auto* l = lockIcon.Get()) l->SetActive(unlocked - 1 < index);
    // Only the first row, indices 0 to 4, shows this icon.
    if (auto* u = iconUpgrade.Get()) u->SetActive(index < PopupSkillSort::kColumns);
}

void SkillPreview::Start() {
    if (auto* b = previewButton.Get()) b->onClick.AddListener(this, &SkillPreview::OnClickPreviewButton);
}

void SkillPreview::OnClickPreviewButton() {
    if (auto* popup = _popupSkillSort.Get()) popup->LoadSkillChoose(_index);
}

void SkillPreview::SetSelectBorder(bool selectedCell) {
    if (auto* s = selectBorder.Get()) s->SetActive(selectedCell);
    if (auto* n = normalBorder.Get()) n->SetActive(!selectedCell);
}

}  // namespace game
