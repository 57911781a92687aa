/*
 * Drives one overlay through the life of a sandbox interstitial: no ad, ad showing, a press that
 * only ends on the close button, then a full press on it. Pointer events go straight to the
 * overlay while StepFrames advances the engine, and each check relies on the state the previous
 * steps left.
 */
#include <gtest/gtest.h>

#include "app/window/SandboxAdOverlay.h"
#include "sdk/mediation/MediationSandbox.h"

namespace {

engine::PointerEvent At(engine::PointerEventType type, glm::vec2 p) {
    return engine::PointerEvent{type, 0, p, {}, p};
}

}  // namespace

TEST(SandboxAdOverlay, TakesEveryPressWhileAnAdShowsAndClosesOnlyFromItsButton) {
    engine::Engine engine;
    auto& ads = engine.GetSystem<sdk::MediationSandbox>();
    app::SandboxAdOverlay overlay;
    EXPECT_FALSE(overlay.WantsPointer(engine, {10, 10}));

    ads.SetAdSeconds(-1);  // stays up until closed
    ads.Init("key");
    ads.LoadInterstitial();
    engine.StepFrames(60);
    ASSERT_TRUE(ads.IsInterstitialReady());
    ads.ShowInterstitial("test");
    engine.StepFrames(2);
    ASSERT_TRUE(ads.IsShowingFullscreen());
    EXPECT_TRUE(overlay.WantsPointer(engine, {10, 10}));

    engine::Rect close = app::SandboxAdOverlay::CloseButton(540, 960);
    glm::vec2 inside{close.x + close.width / 2, close.y + close.height / 2};
    // A press that starts elsewhere and ends on the button does not close.
    overlay.OnPointer(engine, At(engine::PointerEventType::Down, {100, 100}));
    overlay.OnPointer(engine, At(engine::PointerEventType::Up, inside));
    engine.StepFrames(2);
    // Still showing here also keeps the later close check meaningful, since that one must be
    // caused by the second press.
    EXPECT_TRUE(ads.IsShowingFullscreen());
    overlay.OnPointer(engine, At(engine::PointerEventType::Down, inside));
    overlay.OnPointer(engine, At(engine::PointerEventType::Up, inside));
    engine.StepFrames(2);
    EXPECT_FALSE(ads.IsShowingFullscreen());
    // Asked at the button's own centre, which must stop taking presses once the ad is gone.
    EXPECT_FALSE(overlay.WantsPointer(engine, inside));
}
