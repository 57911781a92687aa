#include "game/hub/WheelItem.h"

#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/utils/Utils.h"
#include "game/hub/LuckyWheelDraw.h"

namespace game {

void WheelItem::Show(bool gemShown, bool giftShown) {
    if (auto* g = gem.Get()) g->SetActive(gemShown);
    if (auto* g = gift.Get()) g->SetActive(giftShown);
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

void WheelItem::LateUpdate() {
    GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
}

void WheelItem::Claim() {
    auto* gm = Gm();
    if (!gm) return;
    if (type == RewardType::Coin) gm->AddMoney(_value);
    if (type == RewardType::Gem) gm->AddGem(_value);
    if (type == RewardType::Gift && !gm->CheckPetUnlock(LuckyWheelDraw::GiftPet))
        gm->data.petData.petUnlock.push_back(LuckyWheelDraw::GiftPet);
    gm->Save();
    if (type == RewardType::Gift)
        if (auto* evm = Evm()) evm->OnClaimPetInLuckyWheel.Dispatch();
}

}  // namespace game
