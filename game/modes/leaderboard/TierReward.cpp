/*
 * Shows one kind of reward with its amount and later pays that stored amount, so an Init call has
 * to come before ClaimReward.
 */
#include "game/modes/leaderboard/TierReward.h"

#include "game/core/GameManager.h"
#include "game/core/save/Database.h"
#include "game/core/utils/Utils.h"

namespace game {

void TierReward::ShowOnly(const engine::Ref<engine::GameObject>& shown, int value) {
    // Cells are matched by address, so shown must be one of this object's own three members; a
    // copy would hide them all.
    for (auto* cell : {&coin, &gem, &gift})
        if (auto* go = cell->Get()) go->SetActive(cell == &shown);
    _coinValue = value;
    if (auto* l = valueLabel.Get()) l->SetText(Utils::ToFormatString(value));
}

void TierReward::InitCoin(int coinValue) {
    _rewardType = RewardType::Coin;
    ShowOnly(coin, coinValue);
}

void TierReward::InitGem(int gemValue) {
    _rewardType = RewardType::Gem;
    ShowOnly(gem, gemValue);
}

void TierReward::InitGift() {
    _rewardType = RewardType::Gift;
    ShowOnly(gift, 0);
}

// Keeps no record of having paid, so calling it once per reward is up to the caller.
void TierReward::ClaimReward() {
    auto* gm = Gm();
    if (!gm || _rewardType == RewardType::Gift || _coinValue <= 0) return;
    if (_rewardType == RewardType::Coin)
        gm->AddMoney(_coinValue);
    else
        gm->AddGem(_coinValue);
    Database::SaveData();
}

}  // namespace game
