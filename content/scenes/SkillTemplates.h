// The skill effects as object templates: translucent hit volumes, particles, trails, the beam, the
// sword ring and the meteors, each with its effect script and the values it is tuned with.
#pragma once

#include <string>

#include "engine/core/Engine.h"

namespace content {

class SkillTemplates {
public:
    // Effect volumes and meteors; they never meet the avatar or one another.
    static constexpr int kSkillLayer = 9;
    static constexpr int kAvatarLayer = 8;

    // The template of an effect or charge name of the skill configuration; an empty builder for a
    // name this file does not know.
    static engine::Template Effect(const std::string& name);
    // Gives the configured skill levels their builders, by name.
    static void AttachSkillBuilders();
    // The layer rules above, for this engine's physics.
    static void SetLayers(engine::Engine& engine);
};

}  // namespace content
