// Builds the usual UI objects with their children, for templates and tests.
#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {

class Button;
class Dropdown;
class Image;
class InputField;
class Label;
class ScrollRect;
class Slider;
class Toggle;

class UiFactory {
public:
    // An object with a rectangle of the given size at the given anchored position.
    static GameObject* CreateObject(Engine& e, const std::string& name, GameObject* parent,
                                    glm::vec2 size = {100, 100}, glm::vec2 position = {0, 0});
    // An object whose rectangle fills its parent.
    static GameObject* CreateStretched(Engine& e, const std::string& name, GameObject* parent);
    static Canvas* CreateCanvas(Engine& e, const std::string& name, GameObject* parent = nullptr,
                                int sortingOrder = 0, RenderMode mode = RenderMode::ScreenSpaceOverlay);
    static Image* CreateImage(Engine& e, const std::string& name, GameObject* parent,
                              glm::vec2 size = {100, 100}, glm::vec2 position = {0, 0});
    static Label* CreateLabel(Engine& e, const std::string& name, GameObject* parent, const std::string& text,
                              glm::vec2 size = {200, 50}, glm::vec2 position = {0, 0});
    // A button with an image, and a child label "Text" when text is given.
    static Button* CreateButton(Engine& e, const std::string& name, GameObject* parent,
                                glm::vec2 size = {160, 60}, glm::vec2 position = {0, 0},
                                const std::string& text = {});
    // A slider with a "Fill Area/Fill" and a "Handle Slide Area/Handle".
    static Slider* CreateSlider(Engine& e, const std::string& name, GameObject* parent,
                                glm::vec2 size = {400, 40}, glm::vec2 position = {0, 0});
    // A toggle with a "Background" image and its "Checkmark".
    static Toggle* CreateToggle(Engine& e, const std::string& name, GameObject* parent,
                                glm::vec2 size = {60, 60}, glm::vec2 position = {0, 0});
    // An input field with a "Placeholder" label and a "Text" label.
    static InputField* CreateInputField(Engine& e, const std::string& name, GameObject* parent,
                                        const std::string& placeholder, glm::vec2 size = {400, 60},
                                        glm::vec2 position = {0, 0});
    // A scroll view: "Viewport" (clipping) holding "Content" with a vertical layout group and a
    // size fitter, anchored to the top.
    static ScrollRect* CreateScrollView(Engine& e, const std::string& name, GameObject* parent,
                                        glm::vec2 size, glm::vec2 position = {0, 0});
    // A dropdown with its "Label" caption.
    static Dropdown* CreateDropdown(Engine& e, const std::string& name, GameObject* parent,
                                    glm::vec2 size = {300, 60}, glm::vec2 position = {0, 0});
};

}  // namespace engine
