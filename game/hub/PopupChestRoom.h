// The chest room: nine closed chests, one key opens one. Eight hold coins drawn from the
// configured values, one a gift; with the keys spent the rest show what they held until more
// keys come. Only the key count and the coins credited are kept; the cells are drawn anew at
// each opening.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "game/core/ui/TypedPanel.h"
#include "game/hub/ChestItem.h"

namespace game {

class PopupChestRoom : public TypedPanel<PopupChestRoom, UiPanelType::PopupChestRoom> {
public:
    static constexpr int Cells = 9;
    static constexpr int KeysToEnter = 3;
    static constexpr int KeysPerGet = 3;

    std::vector<engine::Ref<ChestItem>> chestItems;
    std::vector<engine::Ref<engine::GameObject>> keys;  // the key images, one per key held
    engine::Ref<engine::GameObject> keyContainer;
    engine::Ref<engine::Button> getKeyButton;
    engine::Ref<engine::Button> closeButton;

    // Opens the room when the player holds a full set of keys; whether it opened.
    static bool Show();
    void GetKey();
    void RegisterEvent() override;
    void UnregisterEvent() override;

protected:
    void Init() override;

private:
    void SetUp();
    // Shows the keys held; the cells close again when keys come and show their contents when
    // the last one is spent. A forced refresh applies the state whatever was shown before, as a
    // panel kept from an earlier opening may show it.
    void RefreshKeys(bool force = false);
    // Spends a key for an opened cell and credits its coins, then saves both at once.
    void PayCell(int coins);
    bool AnyUnopened() const;
};

}  // namespace game
