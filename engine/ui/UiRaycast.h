// The draw order of every canvas and the hit test of pointer positions against it.
//
// Canvases draw in order of render mode (world space first, then overlays), then sort order,
// then the order they were found in (persistent objects first); inside a canvas, parents draw
// before their children and earlier siblings before later ones. A hit test walks the same list
// from the front: the first raycast target under the point wins, whether or not anything
// handles the event, so a covering graphic blocks what lies under it.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class RectMask2D;
class RectTransform;

class UiRaycast {
public:
    struct DrawItem {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;      // the canvas that sorts it
        Canvas* rootCanvas = nullptr;  // the canvas at the top of its hierarchy
        float alpha = 1.0f;            // colour alpha times the canvas groups
        bool raycastable = false;      // a raycast target not switched off by a canvas group
        std::vector<RectMask2D*> clips;
    };
    struct Hit {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        Camera* camera = nullptr;        // nothing for an overlay
        glm::vec2 canvasPosition{0.0f};  // reference pixels for an overlay, else screen pixels
    };

    // Back to front.
    static std::vector<DrawItem> DrawList(Engine& engine);
    // The front-most raycast target under a screen position (pixels, origin bottom-left).
    static std::optional<Hit> Raycast(Engine& engine, glm::vec2 screen);

    // A point to a rectangle's local space: reference pixels for overlays (camera nothing), or
    // screen pixels seen through the camera of a world-space canvas. Nothing when the ray runs
    // along the rectangle's plane.
    static std::optional<glm::vec2> ToLocal(const RectTransform& rect, glm::vec2 position, Camera* camera);
    // Whether an item would take a pointer at that position (inside its rectangle and clips).
    static bool Contains(const DrawItem& item, glm::vec2 position, Camera* camera);
    // The part of an item's rectangle left by its clips and the screen, in reference pixels
    // (overlays only; a world-space item gives its screen rectangle in screen pixels).
    static Rect VisibleRect(Engine& engine, const DrawItem& item);
};

}  // namespace engine
