#include "game/hub/ChestItem.h"

#include "engine/tween/Tween.h"
#include "game/core/utils/Utils.h"

namespace game {

void ChestItem::Init(RewardType kind, std::function<void()> onClaim) {
    _rewardType = kind;
    if (auto* b = chestButton.Get()) b->GetGameObject().SetActive(true);
    _onClaim = std::move(onClaim);
    _claimed = false;
}

void ChestItem::InitCoin(int value, std::function<void()> onClaim) {
    if (auto* t = coinValue.Get()) t->SetText(Utils::ToFormatString(value));
    Init(RewardType::Coin, std::move(onClaim));
}

void ChestItem::InitGift(std::function<void()> onClaim) {
    Init(RewardType::Gift, std::move(onClaim));
}

engine::GameObject* ChestItem::RewardPicture() const {
    return _rewardType == RewardType::Coin ? coin.Get() : giftIcon.Get();
}

void ChestItem::Claim() {
    auto* button = chestButton.Get();
    if (_claimed || (button && !button->interactable)) return;
    if (button) button->GetGameObject().SetActive(false);
    if (auto* picture = RewardPicture()) {
        picture->SetActive(true);
        picture->GetTransform().localScale = glm::vec3(0.0f);
        engine::Tween::Scale(picture->GetTransform(), 1.0f, kRevealSeconds).SetUnscaled();
    }
    _claimed = true;
    if (_onClaim) _onClaim();
}

void ChestItem::HideReward() {
    if (auto* b = chestButton.Get()) b->interactable = true;
    if (auto* g = canvasGroup.Get()) g->SetAlpha(1.0f);
    if (auto* c = coin.Get()) c->SetActive(false);
    if (auto* g = giftIcon.Get()) g->SetActive(false);
}

void ChestItem::PeekReward() {
    if (auto* b = chestButton.Get()) b->interactable = false;
    if (auto* g = canvasGroup.Get()) g->SetAlpha(0.5f);
    if (auto* c = coin.Get()) c->SetActive(_rewardType == RewardType::Coin);
    if (auto* g = giftIcon.Get()) g->SetActive(_rewardType == RewardType::Gift);
}

}  // namespace game
