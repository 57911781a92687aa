// The object templates of the stage fighters (capsule bodies with a coloured weapon and a
// world-space health bar) and of the floating hit and heal numbers.
#pragma once

#include <vector>

#include "content/config/StageConfig.h"
#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"

namespace content {

class FighterTemplates {
public:
    static engine::Template Enemy(const FighterLook& look);
    static engine::Template Boss(const FighterLook& look);
    // A world-space health bar above the fighter, `height` metres up.
    static engine::Slider* HealthBar(engine::GameObject& go, float height, glm::vec4 fillColor);
    // A floating number: a world-space canvas holding its label as first child.
    static engine::Template Number(const std::string& name, glm::vec4 color);
    // Gives the configured number templates their builders, by name.
    static void AttachNumberBuilders();
    // Loads the stage fighters' controllers from content/anim when the library lacks them; the
    // problems are appended.
    static void EnsureControllers(engine::Engine& engine, const StageConfig& config,
                                  std::vector<std::string>& errors);
};

}  // namespace content
