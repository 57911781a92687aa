// The gem counter: follows the saved gems, rolling its text to each new total.
#pragma once

#include "engine/ui/Label.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class GemTween : public QVBehaviour {
public:
    static constexpr float kRollSeconds = 0.2f;

    engine::Ref<engine::Label> gemText;

    int Shown() const { return _currentGem; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGemChange(bool success);
    void Show(int value);

    int _currentGem = 0;
};

}  // namespace game
