/*
 * Sends pointer presses at small canvases and checks which control gets them, counting clicks
 * through button listeners. Most tests place buttons under the fixture's root and then add
 * something that covers, clips, reorders or disables them. At(x, y) gives the pointer position for
 * a point relative to the root's middle, so At(0, 0) meets a control placed at {0, 0}. Where query
 * is used, it must agree with the real press and name the reason why a control can't be tapped.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/camera/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

namespace uitest {
using engine::UiFactory;

TEST_F(UiTest, ClickReachesAButtonOnlyWhenPressedAndReleasedOverIt) {
    int clicks = 0;
    CountingButton("Play", root, {200, 100}, {0, 0}, clicks);
    struct Case {
        const char* what;
        glm::vec2 down, up;
        int clicks;
    };
    // The button reaches 100 to each side and 50 up and down from the middle. The edge itself
    // counts as inside, so (100, 50) hits and 101 misses.
    const Case cases[] = {
        {"inside", At(0, 0), At(10, 10), 1},
        {"on the edge", At(100, 50), At(100, 50), 1},
        {"outside", At(101, 0), At(101, 0), 0},
        {"pressed inside, released outside", At(0, 0), At(300, 0), 0},
        {"pressed outside, released inside", At(300, 0), At(0, 0), 0},
    };
    for (const Case& c : cases) {
        // The listener holds a reference to this one counter, so it is reset for each case.
        clicks = 0;
        events.PointerDown(c.down);
        events.PointerUp(c.up);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

TEST_F(UiTest, CoveringOverlayBlocksWhatLiesUnderItButNotAControlMovedIntoIt) {
    int clicks = 0;
    auto* button = CountingButton("Upgrade", root, {200, 100}, {0, 0}, clicks);
    // A full-screen dark cover drawn after the button, like a tutorial step's.
    auto* cover = UiFactory::CreateStretched(e, "Cover", root);
    // The image is what stops pointers here. It comes after the button among the root's children,
    // so it is drawn, and hit, on top.
    cover->AddComponent<engine::Image>()->color = glm::vec4(0, 0, 0, 0.7f);

    Click(At(0, 0));
    EXPECT_EQ(clicks, 0) << "the cover takes the press";
    // Tap refuses a covered control and doesn't click it: the count is still 1 after the next
    // successful click.
    EXPECT_EQ(query.Tap("Upgrade"), engine::UiQueryStatus::Covered);

    // The step moves the highlighted control under the cover: it draws on top and is pressable.
    button->GetTransform().SetParent(cover);
    Click(At(0, 0));
    EXPECT_EQ(clicks, 1);
    // Tap performs the click itself when it returns Ok, which brings the count to 2.
    EXPECT_EQ(query.Tap("Upgrade"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(clicks, 2);

    // Moved back to its place under the cover, it is covered again.
    button->GetTransform().SetParent(root);
    // Order among siblings decides what is on top. Index 0 puts the button before the cover; as
    // the last child it would be drawn over it.
    button->GetTransform().SetSiblingIndex(0);
    Click(At(0, 0));
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, WhatLetsPointersThroughAnOverlay) {
    struct Case {
        const char* what;
        // Runs after the button and the blocking cover are built, so the change is the only
        // difference from the plain image row.
        std::function<void(engine::GameObject& cover)> change;
        bool reachesButton;
    };
    const Case cases[] = {
        {"a plain image blocks", [](engine::GameObject&) {}, false},
        {"an invisible image still blocks",
         [](engine::GameObject& c) { c.GetComponent<engine::Image>()->SetAlpha(0); }, false},
        {"not a raycast target",
         [](engine::GameObject& c) { c.GetComponent<engine::Image>()->raycastTarget = false; }, true},
        {"group that does not block raycasts",
         [](engine::GameObject& c) { c.AddComponent<engine::CanvasGroup>()->blocksRaycasts = false; }, true},
        {"disabled image", [](engine::GameObject& c) { c.GetComponent<engine::Image>()->SetEnabled(false); },
         true},
        {"inactive object", [](engine::GameObject& c) { c.SetActive(false); }, true},
        {"own canvas sorted below",
         [](engine::GameObject& c) {
             // Its own sorting takes the cover out of the parent canvas's order, and -1 places it
             // behind the button although it is the later sibling.
             auto* cv = c.AddComponent<engine::Canvas>();
             cv->overrideSorting = true;
             cv->sortingOrder = -1;
         },
         true},
        {"own canvas disabled",
         [](engine::GameObject& c) { c.AddComponent<engine::Canvas>()->SetEnabled(false); }, true},
    };
    for (const Case& c : cases) {
        // Each case gets its own engine, as the changes to the cover are never undone.
        engine::Engine local;
        auto* cv = UiFactory::CreateCanvas(local, "Canvas");
        int clicks = 0;
        auto* b = UiFactory::CreateButton(local, "Button", &cv->GetGameObject(), {200, 100});
        b->onClick.AddListener([&] { ++clicks; });
        auto* cover = UiFactory::CreateStretched(local, "Cover", &cv->GetGameObject());
        cover->AddComponent<engine::Image>();
        c.change(*cover);
        // The fixture's helpers press in the fixture's engine, so the presses here go to the event
        // system of the local one.
        auto& es = engine::EventSystem::Of(local);
        es.PointerDown(At(0, 0));
        es.PointerUp(At(0, 0));
        EXPECT_EQ(clicks == 1, c.reachesButton) << c.what;
    }
}

TEST_F(UiTest, CanvasesDrawBySortOrderAndOverlaysAboveWorldSpace) {
    int low = 0, high = 0;
    // Both buttons fill the same place. The order of 10 lifts this canvas above the fixture's, so
    // one click must count for High alone.
    auto* front = UiFactory::CreateCanvas(e, "Front", nullptr, 10);
    CountingButton("Low", root, {200, 200}, {0, 0}, low);
    CountingButton("High", &front->GetGameObject(), {200, 200}, {0, 0}, high);
    Click(At(0, 0));
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);

    // The order is changed on a live canvas and must hold for the very next click, with no frame
    // stepped between.
    front->sortingOrder = -5;  // now behind the first canvas
    Click(At(0, 0));
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 1);

    // A world-space canvas facing the camera straight on, with a huge sort order, stays behind.
    auto* camObj = e.CreateGameObject("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->AddComponent<engine::Camera>();
    camObj->GetTransform().localPosition = {0, 0, -10};
    // The order of 1000 is far above both overlays. Sort orders must therefore not be compared
    // between world space and overlay.
    auto* world = UiFactory::CreateCanvas(e, "World", nullptr, 1000, engine::RenderMode::WorldSpace);
    auto& wr = *world->GetGameObject().GetComponent<engine::RectTransform>();
    wr.sizeDelta = {2, 2};  // world units: a small sign 10 units in front of the camera
    world->GetTransform().localPosition = {0, 0, 0};
    int worldClicks = 0;
    auto* wb = UiFactory::CreateButton(e, "WorldButton", &world->GetGameObject(), {2, 2});
    wb->onClick.AddListener([&] { ++worldClicks; });
    // The screen centre looks at the world canvas and at the overlay buttons.
    glm::vec2 centre{540, 960};
    events.PointerDown(centre);
    events.PointerUp(centre);
    EXPECT_EQ(worldClicks, 0);
    // Front is still at -5, so among the overlays Low is the one that takes this press.
    EXPECT_EQ(low, 2);

    // With the overlays out of the way the world-space button takes the press through the camera.
    root->SetActive(false);
    front->GetGameObject().SetActive(false);
    events.PointerDown(centre);
    events.PointerUp(centre);
    EXPECT_EQ(worldClicks, 1);
    // The canvas is 2 units wide and 10 units away, so it covers only the middle of the view.
    events.PointerDown({20, 20});
    events.PointerUp({20, 20});
    EXPECT_EQ(worldClicks, 1) << "a corner of the screen misses the small world canvas";
}

TEST_F(UiTest, RectMaskClipsPresses) {
    auto* view = UiFactory::CreateObject(e, "View", root, {200, 200}, {0, 0});
    // The mask cuts hits as well as drawing. The view ends 100 above the middle and the button 300
    // above it, so a press at 250 is on the button but outside the mask and must not count.
    view->AddComponent<engine::RectMask2D>();
    int clicks = 0;
    // A tall button sticking out above and below the view.
    CountingButton("Row", view, {200, 600}, {0, 0}, clicks);
    Click(At(0, 0));
    Click(At(0, 250));
    EXPECT_EQ(clicks, 1);
    // Scrolled fully out of the view, the automation sees it as hidden.
    view->GetTransform().Find("Row")->GetTransform().localPosition.y = 500;
    EXPECT_EQ(query.Check("Row"), engine::UiQueryStatus::Hidden);
}

TEST_F(UiTest, QueuedEventsAreHandledInTheNextFramesInputPhase) {
    int clicks = 0;
    CountingButton("Play", root, {200, 100}, {0, 0}, clicks);
    // Queuing only stores the click, so the count stays 0 until a frame is stepped.
    events.QueueClick(At(0, 0), engine::PointerSpace::Canvas);
    EXPECT_EQ(clicks, 0);
    e.Step(1.0f / 60);
    EXPECT_EQ(clicks, 1);
    // A second frame shows that the queued click was taken out when handled and isn't played
    // again.
    e.Step(1.0f / 60);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, PressOnAChildLabelGoesToTheButtonAndNonInteractableButtonsDoNothing) {
    int clicks = 0, downs = 0, ups = 0;
    auto* b = UiFactory::CreateButton(e, "Buy", root, {300, 100}, {0, 0}, "Buy now");
    // As a raycast target the label is what the pointer hits first, so the press has to pass up
    // from it to the button that handles it.
    b->GetGameObject().GetTransform().Find("Text")->GetComponent<engine::Label>()->raycastTarget = true;
    b->onClick.AddListener([&] { ++clicks; });
    b->onPointerDown.AddListener([&] { ++downs; });
    b->onPointerUp.AddListener([&] { ++ups; });
    Click(At(0, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);

    // A button that isn't interactable sends no press or release events either, so all three
    // counters must stay at 1 through both clicks below.
    b->interactable = false;
    Click(At(0, 0));
    EXPECT_EQ(query.Tap("Buy"), engine::UiQueryStatus::NotInteractable);
    b->interactable = true;
    // The group sits on the root, above the button, whose own flag is true again. The button must
    // therefore heed the groups over it as well as itself.
    root->AddComponent<engine::CanvasGroup>()->interactable = false;
    Click(At(0, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

}  // namespace uitest
