// The date invitation: the girl slides in beside her chat box; accepting goes on the date.
// Game time stops while it is open.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class PopupDate : public TypedPanel<PopupDate, UiPanelType::PopupDate> {
public:
    engine::Ref<engine::GameObject> npcPicture;
    engine::Ref<engine::GameObject> chatBox;
    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::Button> refuseButton;

    void Accept();
    void Close() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

protected:
    void Init() override;

private:
    void FadeIn(engine::GameObject* go, float duration);
    void FadeOut(engine::GameObject* go);

    glm::vec3 _npcLocalPosition{0.0f};
};

}  // namespace game
