// The stage bar of the HUD: enemies cleared in the stage, then the boss's health with a trailing
// bar, beside the map number and the wave title.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/framework/QVBehaviour.h"

namespace game {

class ExpClaim : public QVBehaviour {
public:
    engine::Ref<engine::Slider> processBar;
    engine::Ref<engine::Slider> followProcessBar;
    engine::Ref<engine::Slider> bossHealth;
    engine::Ref<engine::Slider> bgProcessBar;
    engine::Ref<engine::Label> currentStageText;
    engine::Ref<engine::GameObject> textTrans;  // the stage title
    engine::Ref<engine::Image> health;          // the boss bar's fill, flashed on a hit
    engine::Ref<engine::Label> waveText;
    engine::Ref<engine::GameObject> wave;  // where the wave text rests
    bool isRegisterListener = false;

    void UpdateProcessLevel();
    // Refreshes and plays the stage-title intro.
    void AwakeWave();
    void SetFightBoss();
    void TakeDmgBoss();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    glm::vec3 _originWaveTextTrans{0.0f};
};

}  // namespace game
