#ifdef REHEARSAL_HAS_WINDOW
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/window/InputRouter.h"

using engine::PointerEventType;

namespace {

TEST(InputRouterTest, MovementKeysGoByPlaceAndEscapeIsTheBackButton) {
    using engine::KeyCode;
    const std::pair<SDL_Scancode, KeyCode> cases[] = {
        {SDL_SCANCODE_W, KeyCode::W},
        {SDL_SCANCODE_A, KeyCode::A},
        {SDL_SCANCODE_S, KeyCode::S},
        {SDL_SCANCODE_D, KeyCode::D},
        {SDL_SCANCODE_UP, KeyCode::UpArrow},
        {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDL_SCANCODE_AC_BACK, KeyCode::Escape},
        {SDL_SCANCODE_KP_ENTER, KeyCode::Return},
    };
    for (auto [code, key] : cases) {
        auto got = app::InputRouter::MapKey(code);
        ASSERT_TRUE(got.has_value()) << code;
        EXPECT_EQ(*got, key) << code;
    }
    EXPECT_FALSE(app::InputRouter::MapKey(SDL_SCANCODE_Q).has_value());
}

TEST(InputRouterTest, WindowPointsBecomeScreenPixelsFromTheBottomLeft) {
    // A 540 × 960 window on a double-density screen: 1080 × 1920 pixels.
    glm::vec2 p = app::InputRouter::ToScreen(10, 0, 1920, 2.0f);
    EXPECT_EQ(p, glm::vec2(20, 1920));
    p = app::InputRouter::ToScreen(540, 960, 1920, 2.0f);
    EXPECT_EQ(p, glm::vec2(1080, 0));
}

TEST(InputRouterTest, EditingKeysReachTheSelectedTextField) {
    EXPECT_EQ(app::InputRouter::MapUiKey(SDLK_BACKSPACE), engine::UiKey::Backspace);
    EXPECT_EQ(app::InputRouter::MapUiKey(SDLK_KP_ENTER), engine::UiKey::Return);
    EXPECT_EQ(app::InputRouter::MapUiKey(SDLK_ESCAPE), engine::UiKey::Escape);
    EXPECT_FALSE(app::InputRouter::MapUiKey(SDLK_a).has_value());
}

// An overlay that takes presses inside a rectangle, like an ad's close button.
struct ButtonOverlay : app::Overlay {
    app::Rect area{0, 0, 100, 100};
    std::vector<engine::PointerEvent> got;
    void Draw(engine::Engine&, app::Painter2D&, int, int) override {}
    bool WantsPointer(engine::Engine&, glm::vec2 p) override { return area.Contains(p); }
    void OnPointer(engine::Engine&, const engine::PointerEvent& e) override { got.push_back(e); }
};

struct InputRouterEventsTest : ::testing::Test {
    engine::Engine engine;
    std::shared_ptr<ButtonOverlay> button = std::make_shared<ButtonOverlay>();
    std::vector<std::shared_ptr<app::Overlay>> overlays{button};
    app::InputRouter router{engine, overlays};
    app::WindowEvents events;
    // A 540 × 960 window at one pixel per unit.
    void Send(const SDL_Event& e) { router.Handle(e, 540, 960, 1.0f, events); }
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        Send(e);
    }
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Send(e);
    }
    std::vector<engine::PointerEvent> Frame() {
        engine.Step(1.0f / 60);
        return engine.GetSystem<engine::Input>().PointerEvents();
    }
};

TEST_F(InputRouterEventsTest, APressOnAnOverlayIsKeptFromTheGameUntilItsRelease) {
    // Window y 900 is screen y 60: inside the overlay's bottom-left square.
    Mouse(SDL_MOUSEBUTTONDOWN, 50, 900);
    Mouse(SDL_MOUSEMOTION, 300, 500);  // dragged off the button: still the overlay's press
    Mouse(SDL_MOUSEBUTTONUP, 300, 500);
    EXPECT_TRUE(Frame().empty());
    ASSERT_EQ(button->got.size(), 3u);
    EXPECT_EQ(button->got[0].type, PointerEventType::Down);
    EXPECT_EQ(button->got[0].position, glm::vec2(50, 60));
    EXPECT_EQ(button->got[2].type, PointerEventType::Up);

    // Elsewhere the game gets it.
    Mouse(SDL_MOUSEBUTTONDOWN, 300, 500);
    Mouse(SDL_MOUSEBUTTONUP, 300, 500);
    auto got = Frame();
    ASSERT_EQ(got.size(), 3u);  // down, up, click
    EXPECT_EQ(got[2].type, PointerEventType::Click);
    EXPECT_EQ(got[2].position, glm::vec2(300, 460));
    EXPECT_EQ(button->got.size(), 3u);
}

TEST_F(InputRouterEventsTest, TouchesCountFromOneAndTheirMouseCopiesArePassedOver) {
    button->area = app::Rect{};  // no overlay in the way
    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID);  // SDL's copy of the same touch
    Finger(SDL_FINGERDOWN, 91, 0.1f, 0.9f);
    auto got = Frame();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].pointerId, 1);
    EXPECT_EQ(got[0].position, glm::vec2(270, 720));
    EXPECT_EQ(got[1].pointerId, 2);
    // The first finger lifts; a new one takes the free number.
    Finger(SDL_FINGERUP, 77, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 12, 0.3f, 0.3f);
    got = Frame();
    ASSERT_EQ(got.size(), 3u);  // up, click, down
    EXPECT_EQ(got[2].type, PointerEventType::Down);
    EXPECT_EQ(got[2].pointerId, 1);
}

TEST_F(InputRouterEventsTest, LosingFocusLetsGoOfKeysAndPressesAndReportsIt) {
    button->area = app::Rect{};
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_W;
    Send(key);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Frame();
    ASSERT_TRUE(engine.GetSystem<engine::Input>().GetKey(engine::KeyCode::W));

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(focus);
    ASSERT_TRUE(events.focused.has_value());
    EXPECT_FALSE(*events.focused);
    Frame();
    EXPECT_FALSE(engine.GetSystem<engine::Input>().GetKey(engine::KeyCode::W));
    EXPECT_FALSE(engine.GetSystem<engine::Input>().AnyPointerHeld());

    SDL_Event minimise{};
    minimise.type = SDL_WINDOWEVENT;
    minimise.window.event = SDL_WINDOWEVENT_MINIMIZED;
    Send(minimise);
    EXPECT_EQ(events.minimised, std::optional<bool>(true));
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    Send(close);
    EXPECT_TRUE(events.quit);
}

TEST_F(InputRouterEventsTest, HeldKeysRepeatingDoNotPressAgain) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Send(key);
    Frame();
    EXPECT_TRUE(engine.GetSystem<engine::Input>().BackPressed());
    key.key.repeat = 1;
    Send(key);
    Frame();
    EXPECT_FALSE(engine.GetSystem<engine::Input>().BackPressed());
    EXPECT_TRUE(engine.GetSystem<engine::Input>().GetKey(engine::KeyCode::Escape));
}

}  // namespace
#endif
