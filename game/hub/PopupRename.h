// The rename popup: the player types the avatar's name. A name from the opponents' list is refused
// with a warning, as is an empty one; the first naming is free and later ones cost a rewarded ad.
// The first naming is the hub tutorial's first step: the game waits paused until it closes.
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class PopupRename : public TypedPanel<PopupRename, UiPanelType::PopupRename> {
public:
    static constexpr int kMaxNameLength = 16;  // characters
    static constexpr const char* kTakenText = "This name is already taken";
    static constexpr const char* kEmptyText = "Type a name first";

    engine::Ref<engine::InputField> inputName;
    engine::Ref<engine::GameObject> adIcon;
    engine::Ref<engine::GameObject> notifyExist;
    engine::Ref<engine::Label> notifyText;  // what notifyExist says
    engine::Ref<engine::GameObject> shiny;
    engine::Ref<engine::Label> renameText;
    engine::Ref<engine::Label> renameButtonText;
    engine::Ref<engine::Button> renameButton;
    engine::Ref<engine::Button> closeButton;

    // The hub's first visit: pauses the game and asks for a name.
    static PopupRename* ShowFirstRename();
    // Surrounding blanks and control characters dropped, cut to kMaxNameLength characters.
    static std::string CleanName(const std::string& typed);

    void CheckRenameByAd();
    void Rename();
    void Close() override;

    void RegisterEvent() override;
    void UnregisterEvent() override;

protected:
    void Init() override;

private:
    void Warn(const char* text);
    std::string Typed() const;
};

// Where the hub tutorial goes on once the first naming is done.
void ContinueHubTutorialAfterRename();

}  // namespace game
