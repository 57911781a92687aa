/*
 * Deals rewards to the chests, spends a key for an opened one and switches the room between two
 * looks: playable while keys are held, contents on show once they run out. SetUp gives each chest
 * a callback into PayCell, which lowers the key count, saves and calls RefreshKeys. The count
 * itself lives in the GameManager's user data and is read afresh at each refresh.
 */
#include "game/hub/PopupChestRoom.h"

#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/utils/Utils.h"

namespace game {

bool PopupChestRoom::Show() {
    auto* gm = GameManager::Existing();
    if (!gm || gm->data.user.KeyCount() < KeysToEnter) return false;
    return TypedPanel::Show() != nullptr;
}

void PopupChestRoom::Init() {
    SetUp();
}

void PopupChestRoom::SetUp() {
    auto* cfg = ConfigManager::Instance();
    std::vector<int> values;
    if (cfg) values = cfg->gameCfg.extraFeatureConfig.chestRoomCoinRewardValues;
    int count = static_cast<int>(chestItems.size());
    int gift = Utils::Rng().Range(0, count);
    engine::Ref<PopupChestRoom> self(this);
    for (int i = 0; i < count; ++i) {
        auto* item = chestItems[i].Get();
        if (!item) continue;
        if (i == gift) {
            // The callback holds a Ref and tests it, so one that runs after the panel is gone does
            // nothing. The gift passes 0: it costs a key and adds no coins.
            item->InitGift([self] {
                if (auto* p = self.Get()) p->PayCell(0);
            });
            continue;
        }
        int value = 0;
        if (!values.empty()) {
            auto at = values.begin() + Utils::Rng().Range(0, static_cast<int>(values.size()));
            value = *at;
            // Removing the drawn value means each configured entry is used at most once per room.
            // With three entries and nine chests, one chest is the gift, three hold the entries
            // and five hold 0.
            values.erase(at);
        }
        item->InitCoin(value, [self, value] {
            if (auto* p = self.Get()) p->PayCell(value);
        });
    }
    RefreshKeys(true);
}

void PopupChestRoom::PayCell(int coins) {
    auto* gm = Gm();
    if (!gm) return;
    gm->data.user.SetKeyCount(gm->data.user.KeyCount() - 1);
    if (coins > 0) gm->AddMoney(coins);
    gm->Save();
    RefreshKeys();
}

bool PopupChestRoom::AnyUnopened() const {
    for (auto& ref : chestItems)
        if (auto* item = ref.Get(); item && !item->Claimed()) return true;
    return false;
}

void PopupChestRoom::RefreshKeys(bool force) {
    auto* gm = Gm();
    if (!gm) return;
    int held = gm->data.user.KeyCount();
    auto* container = keyContainer.Get();
    // The container's active flag doubles as the memory of the look shown last, so the chests flip
    // only when it changes. Going from 3 keys to 2 just updates the key images; from 1 to 0 hides
    // the container and reveals the contents; from 0 to 3 closes the unclaimed chests again.
    bool shown = container && container->ActiveSelf();
    if (held > 0) {
        if (force || !shown) {
            if (container) container->SetActive(true);
            for (auto& ref : chestItems)
                if (auto* item = ref.Get(); item && !item->Claimed()) item->HideReward();
            if (auto* b = getKeyButton.Get()) b->GetGameObject().SetActive(false);
        }
        for (int i = 0; i < static_cast<int>(keys.size()); ++i)
            if (auto* k = keys[i].Get()) k->SetActive(i < held);
    } else if (force || shown) {
        if (container) container->SetActive(false);
        // Once every chest is claimed more keys would have no use, so the button stays hidden.
        if (auto* b = getKeyButton.Get()) b->GetGameObject().SetActive(AnyUnopened());
        for (auto& ref : chestItems)
            if (auto* item = ref.Get(); item && !item->Claimed()) item->PeekReward();
    }
}

void PopupChestRoom::GetKey() {
    auto* gm = Gm();
    if (!gm) return;
    gm->data.user.SetKeyCount(gm->data.user.KeyCount() + KeysPerGet);
    RefreshKeys();
}

void PopupChestRoom::RegisterEvent() {
    if (auto* b = getKeyButton.Get()) b->onClick.AddListener<PopupChestRoom>(this, &PopupChestRoom::GetKey);
    if (auto* b = closeButton.Get()) b->onClick.AddListener<UIPanel>(this, &UIPanel::Close);
    for (auto& ref : chestItems)
        if (auto* item = ref.Get(); item && item->chestButton)
            item->chestButton->onClick.AddListener<ChestItem>(item, &ChestItem::Claim);
}

// Has to mirror RegisterEvent pair by pair; a listener left behind would still react to clicks
// after the panel has let go of its events.
void PopupChestRoom::UnregisterEvent() {
    if (auto* b = getKeyButton.Get())
        b->onClick.RemoveListener<PopupChestRoom>(this, &PopupChestRoom::GetKey);
    if (auto* b = closeButton.Get()) b->onClick.RemoveListener<UIPanel>(this, &UIPanel::Close);
    for (auto& ref : chestItems)
        if (auto* item = ref.Get(); item && item->chestButton)
            item->chestButton->onClick.RemoveListener<ChestItem>(item, &ChestItem::Claim);
}

}  // namespace game
