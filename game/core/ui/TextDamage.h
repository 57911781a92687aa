// The label of a floating damage or heal number; a reused number starts where it first stood.
#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "engine/ui/Label.h"

namespace game {

class TextDamage : public engine::Component {
public:
    engine::Ref<engine::Label> txt;
    glm::vec3 posCache{0.0f};

    void Init(float fontSize, const std::string& content);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
