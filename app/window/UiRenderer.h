// Draws the game's canvases in their draw order, over the 3D scene: images with their fills,
// labels with rich text, all faded by their canvas groups and clipped by their masks.
#pragma once

#include <glm/glm.hpp>

#include "app/window/Painter2D.h"
#include "engine/core/Engine.h"

namespace engine {
class Canvas;
class Image;
class Label;
}  // namespace engine

namespace app {

class UiRenderer {
public:
    // Draws into a target of width × height screen pixels; returns how many widgets were drawn.
    int Draw(engine::Engine& engine, Painter2D& painter, int width, int height);

private:
    // World point of a canvas object to screen pixels (origin bottom-left); false behind the camera.
    bool ToScreen(engine::Engine& engine, engine::Canvas& root, const glm::vec3& world, glm::vec2& out) const;
    void DrawImage(engine::Engine& engine, Painter2D& painter, engine::Canvas& root,
                   const engine::Image& image, float alpha);
    void DrawLabel(engine::Engine& engine, Painter2D& painter, engine::Canvas& root,
                   const engine::Label& label, float alpha);
};

}  // namespace app
