// The coin counter: follows the saved coins, rolling its text to each new total.
#pragma once

#include "engine/ui/Label.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class MoneyTween : public QVBehaviour {
public:
    static constexpr float kRollSeconds = 0.2f;

    engine::Ref<engine::Label> moneyText;

    double Shown() const { return _currentMoney; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMoneyChange(bool success);
    void Show(double value);

    double _currentMoney = 0;
};

}  // namespace game
