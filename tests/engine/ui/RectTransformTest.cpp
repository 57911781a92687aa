/*
 * Checks how anchors, pivot, size and position turn into a world rectangle on a 1080 x 1920 canvas
 * whose bottom-left corner is the world origin. The fixture's canvas is the parent for most cases,
 * so expected values are plain canvas pixels. The last test needs no scene and converts points
 * between that canvas and a screen of another shape.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"

namespace uitest {
using engine::RectTransform;
using engine::UiFactory;

// Corners run bottom-left, top-left, top-right, bottom-right; code that indexes them relies on
// this order.
TEST_F(UiTest, RootOverlayCanvasCoversTheReferenceScreen) {
    auto& rt = *root->GetComponent<RectTransform>();
    auto c = rt.GetWorldCorners();
    EXPECT_EQ(c[0], glm::vec3(0, 0, 0));
    EXPECT_EQ(c[1], glm::vec3(0, 1920, 0));
    EXPECT_EQ(c[2], glm::vec3(1080, 1920, 0));
    EXPECT_EQ(c[3], glm::vec3(1080, 0, 0));
}

// Anchors give a reference point, the anchored position shifts the pivot from it, and the size
// extends around the pivot. For the top-left case the anchor is (0, 1920), the pivot lands at (10,
// 1900), and a 50 high box hanging below it starts at y 1850. With spread anchors sizeDelta is
// added to the span: 1080 - 40 = 1040.
TEST_F(UiTest, AnchorsPivotAndAnchoredPositionPlaceTheRectangle) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        glm::vec2 wantMin, wantSize;  // world rectangle
    };
    const Case cases[] = {
        {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {440, 910}, {200, 100}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {100, 50},
         {10, -20},
         {10, 1850},
         {100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -100}, {0, 0}, {20, 50}, {1040, 1820}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 300}, {0, 0}, {0, 0}, {1080, 300}},
        {"right edge, moved up", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {60, 60}, {0, 100}, {1020, 1030}, {60, 60}},
    };
    for (const Case& c : cases) {
        auto* go = e.CreateGameObject(c.what, root);
        auto& rt = RectTransform::Of(*go);
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.sizeDelta = c.sizeDelta;
        rt.SetAnchoredPosition(c.anchored);
        engine::Rect w = rt.GetWorldRect();
        EXPECT_NEAR(w.x, c.wantMin.x, 1e-3) << c.what;
        EXPECT_NEAR(w.y, c.wantMin.y, 1e-3) << c.what;
        EXPECT_NEAR(w.width, c.wantSize.x, 1e-3) << c.what;
        EXPECT_NEAR(w.height, c.wantSize.y, 1e-3) << c.what;
        EXPECT_NEAR(rt.GetAnchoredPosition().x, c.anchored.x, 1e-3) << c.what;
        EXPECT_NEAR(rt.GetAnchoredPosition().y, c.anchored.y, 1e-3) << c.what;
    }
}

TEST_F(UiTest, MovingTheTransformMovesTheRectangleAndNewAnchorsKeepTheAnchoredPosition) {
    auto* go = UiFactory::CreateObject(e, "Box", root, {100, 100}, {0, 0});
    auto& rt = *go->GetComponent<RectTransform>();
    go->GetTransform().localPosition.y += 300;  // what a move tween does
    EXPECT_NEAR(rt.GetAnchoredPosition().y, 300, 1e-3);
    EXPECT_NEAR(rt.GetWorldRect().Center().y, 960 + 300, 1e-3);

    // The offset of 300 is kept while its reference moves from the canvas centre to the
    // bottom-left corner, so the centre drops from y 1260 to 300.
    rt.SetAnchors({0, 0}, {0, 0});
    EXPECT_NEAR(rt.GetAnchoredPosition().y, 300, 1e-3);
    EXPECT_NEAR(rt.GetWorldRect().Center().y, 300, 1e-3);
}

TEST_F(UiTest, ScaledAndNestedRectanglesReportWorldCorners) {
    auto* parent = UiFactory::CreateObject(e, "Parent", root, {400, 400}, {100, 0});
    parent->GetTransform().localScale = glm::vec3(2.0f);
    auto* child = UiFactory::CreateObject(e, "Child", parent, {50, 50}, {25, 25});
    engine::Rect w = child->GetComponent<RectTransform>()->GetWorldRect();
    // Child centre at parent-local (25, 25), scaled by 2 about the parent's pivot at (640, 960).
    EXPECT_NEAR(w.Center().x, 640 + 50, 1e-3);
    EXPECT_NEAR(w.Center().y, 960 + 50, 1e-3);
    EXPECT_NEAR(w.width, 100, 1e-3);
}

// The smaller ratio wins: 540/1080 = 0.5 against 1200/1920 = 0.625. The canvas then fills 540 x
// 960, and the 240 pixels left over make two bars of 120.
TEST(CanvasScreenMapping, ReferenceIsFittedAndCentredOnOtherScreens) {
    engine::Platform p;
    p.screenWidth = 540;
    p.screenHeight = 1200;  // taller than the reference's shape: bars above and below
    EXPECT_FLOAT_EQ(engine::Canvas::ScaleFactor(p), 0.5f);
    glm::vec2 s = engine::Canvas::CanvasToScreen({1080, 1920}, p);
    EXPECT_FLOAT_EQ(s.x, 540);
    EXPECT_FLOAT_EQ(s.y, 1080);
    glm::vec2 back = engine::Canvas::ScreenToCanvas(s, p);
    EXPECT_FLOAT_EQ(back.x, 1080);
    EXPECT_FLOAT_EQ(back.y, 1920);
    // Screen y 120 is the top of the lower bar, which is where canvas y 0 begins.
    EXPECT_FLOAT_EQ(engine::Canvas::ScreenToCanvas({0, 120}, p).y, 0);
}

}  // namespace uitest
