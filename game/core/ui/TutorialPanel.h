// The tutorial overlay: dark except inside one or two holes, with a hand pointing at the first.
//
// The overlay only dims: it takes no presses, so the highlighted control stays pressable.
#pragma once

#include <glm/vec3.hpp>

#include "game/core/framework/QVBehaviour.h"

namespace game {

class TutorialPanel : public QVBehaviour {
public:
    static constexpr float kHoleTime = 0.75f;
    static constexpr float kDefaultHoleScale = 1.6f;

    engine::Ref<engine::GameObject> tutorialHole;
    engine::Ref<engine::GameObject> tutorialHole2;
    engine::Ref<engine::GameObject> handPoint;

    void CreateHole(const glm::vec3& holePosition);
    void CreateHole(const glm::vec3& holePosition, const glm::vec3& handTutRotation);
    void CreateHole(const glm::vec3& holePosition, float holeScale);
    void CreateHole(const glm::vec3& holePosition, const glm::vec3& holePosition2, int holeScale,
                    int holeScale2);

private:
    void OpenHole(engine::GameObject* hole, const glm::vec3& position, float scale);
    void PointAt(const glm::vec3& position, const glm::vec3* rotation);
};

}  // namespace game
