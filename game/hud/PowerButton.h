// The power boost: the avatar's damage doubles for the boost's time (90 seconds the first time).
#pragma once

#include "game/hud/BoostButton.h"

namespace game {

class PowerButton : public BoostButton {
public:
    static constexpr int kFirstSeconds = 90;

    void X2Power() { Boost(); }
    static int GetRemainX2PowerTime(int time);

protected:
    engine::DateTime& Stamp() override;
    bool& First() override;
    bool& TutorialDone() override;
    int FirstSeconds() const override { return kFirstSeconds; }
    int ConfiguredSeconds() override;
    // It runs through the tick where no time is left and ends on the next.
    bool Ended(int remain) const override { return remain < 0; }
    void Apply(bool on) override;
    bool MultiplierDropped() override;
    const std::string& Placement() const override;
    const char* TutorialName() const override { return "TutorialBuffDamage"; }
    bool ShowsAdIcon() override;
};

}  // namespace game
