// The full-screen card that celebrates a pet won from the wheel or the daily reward: the game
// stands still (time scale 0) for about 3.5 s of real time while the card grows and shines.
#pragma once

#include "engine/ui/Label.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class PetCelebration : public QVBehaviour {
public:
    static constexpr float GrowSeconds = 0.5f;
    static constexpr float ShineSeconds = 0.5f;
    static constexpr float HoldSeconds = 2.5f;

    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::Label> petName;

    void Play(int petIndex);
    bool Playing() const { return _playing; }

private:
    void Finish();

    bool _playing = false;
};

}  // namespace game
