// The way out of the duel arena: credits an end card's reward, writes it to the save at once and
// loads the hub with its play screen.
#pragma once

#include <string>

namespace game {

class DuelExit {
public:
    static void CreditCoins(double amount);
    static void CreditGems(int amount);
    static void Interstitial(const std::string& placement);
    static void ToHub();
};

}  // namespace game
