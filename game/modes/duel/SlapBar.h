// The end cards' bonus bar: an arrow sweeping over the x2, x3 and x5 zones; the bonus is the card's
// base reward times the zone under the arrow.
#pragma once

#include "engine/ui/Label.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class PopupFightWin;
class PopupFightLose;

class SlapBar : public QVBehaviour {
public:
    static constexpr float kSweepSeconds = 1.5f;
    static constexpr float kSweepDelay = 0.2f;

    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::Label> dameText;
    double bonus = 0;
    engine::Ref<engine::GameObject> arrowMinPos, arrowMaxPos;
    engine::Ref<engine::GameObject> pos1;  // x: border of the x2 and x3 zones
    engine::Ref<engine::GameObject> pos2;  // x: border of the x3 and x5 zones
    engine::Ref<PopupFightWin> popupFightWin;
    engine::Ref<PopupFightLose> popupFightLose;

    void MoveArrow();
    void UpdateDamageInBar();
    double GetCurrentBonus(double arrowPos);
    // The zone factor at |x| = p for the bar's borders.
    static int ZoneFactor(double p, double max, double p1, double p2);

protected:
    void OnEnable() override;
    void Update() override { UpdateDamageInBar(); }

private:
    void Sweep(engine::GameObject* to, bool thenBack);
    double BaseReward();
};

}  // namespace game
