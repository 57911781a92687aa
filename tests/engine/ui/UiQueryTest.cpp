/*
 * Exercises finding controls by name or path and pressing them as a player could. A lookup first
 * picks an object, then reports whether it is shown, enabled and uncovered, and a tap goes through
 * only if that check passes. Scenes are built so that creation order decides what lies in front.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"

namespace uitest {
using engine::UiFactory;
using engine::UiQueryStatus;

// One scene holds a control for each reason a press can fail. Paths may start at any ancestor but
// must match whole names, so "Popup/Close" is found and "opup/Close" is not.
TEST_F(UiTest, StatusesTellWhyAControlCannotBePressed) {
    int clicks = 0;
    auto* panel = UiFactory::CreateObject(e, "Popup", root, {800, 800});
    CountingButton("Close", panel, {100, 100}, {300, 300}, clicks);
    auto* off = CountingButton("Locked", panel, {100, 100}, {-300, 300}, clicks);
    off->interactable = false;
    auto* hidden = CountingButton("Secret", panel, {100, 100}, {0, 300}, clicks);
    hidden->GetGameObject().SetActive(false);
    CountingButton("Offscreen", root, {100, 100}, {2000, 0}, clicks);
    UiFactory::CreateLabel(e, "Title", panel, "Hello");
    CountingButton("Under", root, {100, 100}, {0, -600}, clicks);
    // Created after the button at the same place, the image is drawn over it and takes the press.
    UiFactory::CreateImage(e, "Sheet", root, {300, 300}, {0, -600});

    struct Case {
        const char* name;
        UiQueryStatus want;
    };
    const Case cases[] = {
        {"Close", UiQueryStatus::Ok},          {"Canvas/Popup/Close", UiQueryStatus::Ok},
        {"Popup/Close", UiQueryStatus::Ok},    {"opup/Close", UiQueryStatus::Missing},
        {"Nothing", UiQueryStatus::Missing},   {"", UiQueryStatus::Missing},
        {"Title", UiQueryStatus::NotAControl}, {"Locked", UiQueryStatus::NotInteractable},
        {"Secret", UiQueryStatus::Hidden},     {"Offscreen", UiQueryStatus::Hidden},
        {"Under", UiQueryStatus::Covered},
    };
    for (const Case& c : cases) EXPECT_EQ(query.Check(c.name), c.want) << c.name;
    // Tap must give the same verdict as Check, and a refused tap must not reach the button's
    // listener.
    for (const Case& c : cases) EXPECT_EQ(query.Tap(c.name), c.want) << c.name;
    EXPECT_EQ(clicks, 3) << "only the three spellings of Close pressed anything";

    EXPECT_EQ(query.ListControls(), std::vector<std::string>{"Canvas/Popup/Close"});
    // The group switches off the controls below it, though Close itself is still interactable.
    panel->AddComponent<engine::CanvasGroup>()->interactable = false;
    EXPECT_EQ(query.Check("Close"), UiQueryStatus::NotInteractable);
    EXPECT_TRUE(query.ListControls().empty());
    // The group is still off here, so this also shows that Hidden is reported ahead of
    // NotInteractable.
    root->GetComponent<engine::Canvas>()->SetEnabled(false);
    EXPECT_EQ(query.Check("Close"), UiQueryStatus::Hidden);
}

// Both buttons share one spot and PopupB is in front because it was created later. The bare name
// picks its button, while a path naming the one behind reports Covered instead of pressing the
// other.
TEST_F(UiTest, SameNamedControlsResolveToTheShownFrontMostOne) {
    int back = 0, front = 0;
    auto* a = UiFactory::CreateObject(e, "PopupA", root, {1080, 1920});
    auto* b = UiFactory::CreateObject(e, "PopupB", root, {1080, 1920});
    CountingButton("BtnClose", a, {100, 100}, {0, 0}, back);
    CountingButton("BtnClose", b, {100, 100}, {0, 0}, front);
    EXPECT_EQ(query.Tap("BtnClose"), UiQueryStatus::Ok);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(query.Tap("PopupA/BtnClose"), UiQueryStatus::Covered);
    b->SetActive(false);
    EXPECT_EQ(query.Tap("BtnClose"), UiQueryStatus::Ok);
    EXPECT_EQ(back, 1);
}

TEST_F(UiTest, PressAndReleaseAreSeparateAndReleaseNeedsAPress) {
    int clicks = 0;
    auto* b = CountingButton("Hold", root, {100, 100}, {0, 0}, clicks);
    EXPECT_EQ(query.Release("Hold"), UiQueryStatus::NotPressed);
    EXPECT_EQ(query.Press("Hold"), UiQueryStatus::Ok);
    EXPECT_TRUE(b->IsPressed());
    EXPECT_EQ(clicks, 0);
    // A release that does not match the held control is refused and leaves the press on Hold
    // intact, so the next release still clicks.
    EXPECT_EQ(query.Release("Other"), UiQueryStatus::NotPressed);
    EXPECT_EQ(query.Release("Hold"), UiQueryStatus::Ok);
    EXPECT_FALSE(b->IsPressed());
    EXPECT_EQ(clicks, 1);
}

// Both labels are active with the same name and path; the later one, drawn in front, is the one
// read.
TEST_F(UiTest, ReadTextPrefersTheShownLabel) {
    auto* hidden = UiFactory::CreateLabel(e, "Coins", root, "old");
    UiFactory::CreateLabel(e, "Coins", root, "1.23K");
    EXPECT_EQ(query.ReadText("Coins"), "1.23K");
    hidden->text = "hidden one";
    EXPECT_EQ(query.ReadText("Canvas/Coins"), "1.23K");
    EXPECT_FALSE(query.ReadText("Gems").has_value());
    root->SetActive(false);
    EXPECT_TRUE(query.ReadText("Coins").has_value()) << "a hidden label still has its text";
}

}  // namespace uitest
