// The speed boost: the game runs 1.5 times as fast for the boost's time (60 seconds the first time).
#pragma once

#include "game/hud/BoostButton.h"

namespace game {

class SpeedButton : public BoostButton {
public:
    static constexpr int kFirstSeconds = 60;
    static constexpr float kSpeed = 1.5f;

    void X2Speed() { Boost(); }
    static int GetRemainX2SpeedTime(int time);

protected:
    engine::DateTime& Stamp() override;
    bool& First() override;
    bool& TutorialDone() override;
    int FirstSeconds() const override { return kFirstSeconds; }
    int ConfiguredSeconds() override;
    bool Ended(int remain) const override { return remain <= 0; }
    void Apply(bool on) override;
    bool MultiplierDropped() override;
    const std::string& Placement() const override;
    const char* TutorialName() const override { return "TutorialBuffSpeed"; }
    bool ShowsAdIcon() override;
};

}  // namespace game
