#include "game/hub/DailyRewardItem.h"

#include "game/core/GameManager.h"
#include "game/core/utils/Utils.h"
#include "game/hub/PopupDailyReward.h"

namespace game {

void DailyRewardItem::Init(RewardType kind, int value, std::function<void()> onClaim) {
    type = kind;
    _gemValue = value;
    _onClaim = std::move(onClaim);
    if (auto* c = coin.Get()) c->SetActive(kind == RewardType::Gem);
    if (auto* g = gift.Get()) g->SetActive(kind == RewardType::Gift);
    if (auto* t = coinVal.Get()) {
        t->SetText(Utils::ToFormatString(value));
        t->GetGameObject().SetActive(kind != RewardType::Gift);
    }
}

void DailyRewardItem::InitGem(int value, std::function<void()> onClaim) {
    Init(RewardType::Gem, value, std::move(onClaim));
}

void DailyRewardItem::InitGift(std::function<void()> onClaim) {
    Init(RewardType::Gift, 0, std::move(onClaim));
}

void DailyRewardItem::InitCoin(int value, std::function<void()> onClaim) {
    Init(RewardType::Coin, value, std::move(onClaim));
}

void DailyRewardItem::SetStatus(Status status) {
    _status = status;
    if (auto* b = button.Get()) b->interactable = status == Status::Claimable;
    if (auto* c = claimable.Get()) c->SetActive(status == Status::Claimable);
    if (auto* c = claimed.Get()) c->SetActive(status == Status::Claimed);
}

void DailyRewardItem::Claim() {
    auto* gm = Gm();
    if (!gm || _status != Status::Claimable) return;
    if (type == RewardType::Gift) {
        if (!gm->CheckPetUnlock(PopupDailyReward::GiftPet))
            gm->data.petData.petUnlock.push_back(PopupDailyReward::GiftPet);
    } else {
        gm->AddGem(_gemValue);
    }
    gm->Save();
    SetStatus(Status::Claimed);
    gm->data.user.dailyRewardClaimedCount += 1;
    gm->data.user.lastDailyRewardClaimTime = GetEngine().Clock().Now();
    gm->Save();
    if (type == RewardType::Gift)
        if (auto* popup = PopupDailyReward::Instance()) popup->ShowUnlockPet();
    if (_onClaim) _onClaim();
}

}  // namespace game
