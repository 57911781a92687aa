/*
 * Represents one wheel slice that holds gems, coins or the gift pet, and pays it out. DealAll
 * draws the slices and sets each item as gift or gems; the Init methods store the type and value
 * that Claim later reads. Claim changes the player's data, saves it and announces a gift.
 */
#include "game/hub/WheelItem.h"

#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/utils/Utils.h"

namespace game {

void WheelItem::Show(bool gemShown, bool giftShown) {
    if (auto* g = gem.Get()) g->SetActive(gemShown);
    if (auto* g = gift.Get()) g->SetActive(giftShown);
    // Reads type, so the Init methods must set it before calling Show. Gems and coins show a
    // number and the gift does not.
    if (auto* t = valueText.Get()) t->GetGameObject().SetActive(gemShown || type == RewardType::Coin);
}

void WheelItem::InitGem(int value) {
    type = RewardType::Gem;
    _value = value;
    Show(true, false);
    if (auto* t = valueText.Get()) t->SetText(Utils::ToFormatString(value));
}

void WheelItem::InitGift() {
    type = RewardType::Gift;
    _value = 0;
    Show(false, true);
}

void WheelItem::InitCoin(int value) {
    type = RewardType::Coin;
    _value = value;
    Show(false, false);
    if (auto* t = valueText.Get()) t->SetText(Utils::ToFormatString(value));
}

LuckyWheelDraw::Deal WheelItem::DealAll(const std::vector<engine::Ref<WheelItem>>& items) {
    auto* gm = GameManager::Existing();
    auto* cfg = ConfigManager::Instance();
    if (!gm || !cfg) return {};
    // The gift is offered only while its pet is still locked.
    bool withGift = !gm->CheckPetUnlock(LuckyWheelDraw::GiftPet);
    LuckyWheelDraw::Deal deal = LuckyWheelDraw::DealSlices(
        cfg->gameCfg.extraFeatureConfig.luckyWheelCoinRewardValues, withGift, Utils::Rng());
    // Stops at the shorter of the item list and the slice count, so a missing or extra item cannot
    // index past either.
    for (int i = 0; i < static_cast<int>(items.size()) && i < LuckyWheelDraw::Slices; ++i) {
        auto* item = items[i].Get();
        if (!item) continue;
        if (i == deal.giftIndex)
            item->InitGift();
        else
            item->InitGem(deal.values[i]);
    }
    return deal;
}

void WheelItem::LateUpdate() {
    // Resets the rotation each frame, so the item stays upright however its parent is turned.
    GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
}

void WheelItem::Claim() {
    auto* gm = Gm();
    if (!gm) return;
    if (type == RewardType::Coin) gm->AddMoney(_value);
    if (type == RewardType::Gem) gm->AddGem(_value);
    // The unlock is checked again at claim time, so the pet is not listed twice if it was gained
    // after the deal.
    if (type == RewardType::Gift && !gm->CheckPetUnlock(LuckyWheelDraw::GiftPet))
        gm->data.petData.petUnlock.push_back(LuckyWheelDraw::GiftPet);
    // The save comes before the gift event, so listeners run when the pet is already recorded.
    gm->Save();
    if (type == RewardType::Gift)
        if (auto* evm = Evm()) evm->OnClaimPetInLuckyWheel.Dispatch();
}

}  // namespace game
