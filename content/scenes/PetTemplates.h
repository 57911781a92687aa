// The pets' object templates (one look per species, built from shapes in colours of their own, with
// the fighting values each is tuned with), the avatar's two rest spots for its pet, and the first
// stage's rescue pet in its bush.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace content {

class PetTemplates {
public:
    static constexpr const char* kController = "Pet";
    // Beside the avatar, each within a unit of it, where the pet rests; seen from the camera behind
    // the avatar, the pet stands at its side rather than in front of it.
    static constexpr float kRestSide = 0.85f;
    static constexpr float kRestForward = 0.15f;

    // The template of a species by its pet-list template name ("PetCat" ...); an empty builder for
    // a name this file does not know.
    static engine::Template Pet(const std::string& name);
    // Gives the configured pets their builders, by name.
    static void AttachPetBuilders();
    // Loads the pets' controller from content/anim when the library lacks it, and checks that it
    // and every configured pet template are there; the problems are appended.
    static bool CheckContent(engine::Engine& engine, std::vector<std::string>& errors);
    // The names this file builds, in the pet list's order.
    static const std::vector<std::string>& Names();
    // Adds the rest spots under the avatar and returns them, left then right.
    static std::vector<engine::Ref<engine::GameObject>> AddRestSpots(engine::GameObject& avatar);
    // The rescue pet hiding in a bush at `at`, with its marker, fright mark and happy mark.
    static engine::GameObject* AddRescuePet(engine::Engine& engine, const glm::vec3& at);
};

}  // namespace content
