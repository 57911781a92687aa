#include "game/core/ui/TutorialPanel.h"

#include "engine/tween/Tween.h"

namespace game {

void TutorialPanel::OpenHole(engine::GameObject* hole, const glm::vec3& position, float scale) {
    if (!hole) return;
    hole->SetActive(false);
    hole->GetTransform().SetPosition(position);
    engine::Tween::Scale(hole->GetTransform(), scale, kHoleTime);
    hole->SetActive(true);
}

void TutorialPanel::PointAt(const glm::vec3& position, const glm::vec3* rotation) {
    engine::GameObject* hand = handPoint.Get();
    if (!hand) return;
    hand->SetActive(false);
    if (rotation) hand->GetTransform().SetEulerAngles(*rotation);
    hand->GetTransform().SetPosition(position);
    hand->SetActive(true);
}

void TutorialPanel::CreateHole(const glm::vec3& holePosition) {
    CreateHole(holePosition, kDefaultHoleScale);
}

void TutorialPanel::CreateHole(const glm::vec3& holePosition, const glm::vec3& handTutRotation) {
    if (engine::GameObject* h2 = tutorialHole2.Get()) h2->SetActive(false);
    OpenHole(tutorialHole.Get(), holePosition, kDefaultHoleScale);
    PointAt(holePosition, &handTutRotation);
}

void TutorialPanel::CreateHole(const glm::vec3& holePosition, float holeScale) {
    if (engine::GameObject* h2 = tutorialHole2.Get()) h2->SetActive(false);
    OpenHole(tutorialHole.Get(), holePosition, holeScale);
    PointAt(holePosition, nullptr);
}

void TutorialPanel::CreateHole(const glm::vec3& holePosition, const glm::vec3& holePosition2, int holeScale,
                               int holeScale2) {
    OpenHole(tutorialHole.Get(), holePosition, static_cast<float>(holeScale));
    PointAt(holePosition, nullptr);
    OpenHole(tutorialHole2.Get(), holePosition2, static_cast<float>(holeScale2));
}

}  // namespace game
