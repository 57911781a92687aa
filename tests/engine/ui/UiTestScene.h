// A fresh engine with one overlay canvas, shared by the UI tests.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiQuery.h"

namespace uitest {

class UiTest : public ::testing::Test {
protected:
    engine::Engine e;
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas(e, "Canvas");
    engine::GameObject* root = &canvas->GetGameObject();
    engine::EventSystem& events = engine::EventSystem::Of(e);
    engine::UiQuery query{e};

    // A button that counts its clicks.
    engine::Button* CountingButton(const std::string& name, engine::GameObject* parent, glm::vec2 size,
                                   glm::vec2 pos, int& clicks) {
        auto* b = engine::UiFactory::CreateButton(e, name, parent, size, pos);
        b->onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
    // Canvas pixels (origin bottom-left) of a point given relative to the canvas centre.
    static glm::vec2 At(float x, float y) { return {540.0f + x, 960.0f + y}; }
    void Click(glm::vec2 canvasPoint) {
        events.PointerDown(events.ToScreen(canvasPoint, engine::PointerSpace::Canvas));
        events.PointerUp(events.ToScreen(canvasPoint, engine::PointerSpace::Canvas));
    }
};

}  // namespace uitest
