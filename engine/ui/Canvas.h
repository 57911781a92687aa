// A surface UI is drawn on: a screen overlay in reference pixels, or a rectangle in the world.
//
// A root overlay canvas always covers the 1080 x 1920 reference (its Transform is kept so that
// world x and y are canvas pixels, origin bottom-left). A nested canvas draws as part of its
// parent unless overrideSorting gives it its own place in the draw order. A disabled canvas
// hides its whole subtree and takes no pointer events.
#pragma once

#include <glm/vec2.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Platform.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
public:
    static constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    Ref<Camera> worldCamera;  // the camera of a world-space canvas (the main camera when unset)
    // A world-space canvas drawn turned to its camera about its own position (health bars, names,
    // floating numbers), so it reads the same whichever way its object faces.
    bool faceCamera = false;

    // No enabled canvas above it.
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // Whether this canvas starts its own group in the draw order.
    bool IsSortingRoot() const { return IsRootCanvas() || overrideSorting; }
    RenderMode EffectiveRenderMode() { return RootCanvas()->renderMode; }
    // Puts a root overlay canvas back over the reference rectangle.
    void FitToScreen();
    // The world camera a world-space canvas is seen through.
    Camera* EventCamera();

    // Screen pixels (origin bottom-left) to reference pixels: the reference is scaled uniformly
    // to fit the screen and centred on it.
    static float ScaleFactor(const Platform& platform);
    static glm::vec2 ScreenToCanvas(glm::vec2 screen, const Platform& platform);
    static glm::vec2 CanvasToScreen(glm::vec2 canvas, const Platform& platform);

    void Awake() override { FitToScreen(); }
};

}  // namespace engine
