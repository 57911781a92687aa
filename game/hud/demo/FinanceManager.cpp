/*
 * Keeps two saturating totals and their labels, and publishes the latest awakened counter as the
 * run's instance.
 */
#include "game/hud/demo/FinanceManager.h"

#include <limits>
#include <string>

#include "game/core/framework/PerRun.h"

namespace game {

namespace {
struct Current {
    engine::Ref<FinanceManager> instance;
};

// Adds without passing the range of the counter.
int64_t Saturated(int64_t value, int64_t amount) {
    constexpr int64_t hi = std::numeric_limits<int64_t>::max(), lo = std::numeric_limits<int64_t>::min();
    // Tests against hi - amount because computing value + amount could itself overflow, which is
    // undefined for signed integers. With value = hi - 5 and amount = 10 the result is hi.
    if (amount > 0 && value > hi - amount) return hi;
    if (amount < 0 && value < lo - amount) return lo;
    return value + amount;
}
}  // namespace

FinanceManager* FinanceManager::Instance() {
    return PerRun<Current>().instance.Get();
}

void FinanceManager::Awake() {
    PerRun<Current>().instance = engine::Ref<FinanceManager>(this);
    Refresh();
}

void FinanceManager::OnDestroy() {
    auto& current = PerRun<Current>().instance;
    // Another counter may have taken the slot in its own Awake, so only the current holder empties
    // it.
    if (current.Get() == this) current = {};
}

void FinanceManager::IncreasePlayerMoney(int64_t amount) {
    playerCurrentMoney = Saturated(playerCurrentMoney, amount);
    Refresh();
}

void FinanceManager::IncreasePlayerDiamond(int64_t amount) {
    playerCurrentDiamond = Saturated(playerCurrentDiamond, amount);
    Refresh();
}

void FinanceManager::Refresh() {
    // An unset label is skipped; the totals still count without one.
    if (auto* l = playerMoneyText.Get()) l->SetText(std::to_string(playerCurrentMoney) + "$");
    if (auto* l = playerDiamondText.Get()) l->SetText(std::to_string(playerCurrentDiamond));
}

}  // namespace game
