// A stand-alone money and diamond counter with its two labels: money shown followed by "$".
#pragma once

#include <cstdint>

#include "engine/ui/Label.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class FinanceManager : public QVBehaviour {
public:
    static FinanceManager* Instance();

    engine::Ref<engine::Label> playerMoneyText;
    engine::Ref<engine::Label> playerDiamondText;
    // 64-bit: repeated rewards must not wrap round to a negative purse.
    int64_t playerCurrentMoney = 0;
    int64_t playerCurrentDiamond = 0;

    void IncreasePlayerMoney(int64_t amount);
    void IncreasePlayerDiamond(int64_t amount);
    int64_t PlayerMoney() const { return playerCurrentMoney; }
    int64_t PlayerDiamond() const { return playerCurrentDiamond; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();
};

}  // namespace game
