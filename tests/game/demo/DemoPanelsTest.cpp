// The UI-kit demonstration: its popups chosen from the dropdown, the shop's tabs and their items
// shown on their delays, and the stand-alone helpers beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "content/ui/GuiManagerBuilder.h"
#include "content/ui/PanelTemplateRegistry.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/ui/GUIManager.h"
#include "game/hud/demo/DemoBottomPopup.h"
#include "game/hud/demo/DemoPopup.h"
#include "game/hud/demo/DemoShopScreen.h"
#include "game/hud/demo/DemoSidePopup.h"
#include "game/hud/demo/FinanceManager.h"
#include "game/hud/demo/RandomValue.h"
#include "game/hud/demo/UISceneController.h"
#include "game/hud/demo/VectorHelper.h"

using namespace game;

namespace {

// One step of game time; the waits below are counted in frames of this length.
constexpr float kFrame = 1.0f / 60.0f;

// Runs the demo panels on a bare engine, with no scene loaded. The constructor sets up the
// managers, and time passes only when a test steps it.
class DemoPanels : public ::testing::Test {
protected:
    DemoPanels() {
        e.CreateGameObject("EventGlobalManager")->AddComponent<EventGlobalManager>();
        gui = content::GuiManagerBuilder::Build(e, content::PanelTemplateRegistry::Default());
        gui->Init();
    }
    // Rounds to the nearest whole frame instead of cutting off: 0.25 s is 15 frames even if the
    // float division lands a hair under 15.
    void Seconds(float s) { e.StepFrames(static_cast<int>(std::lround(s / kFrame)), kFrame); }
    // How many of the tab's items are on screen now.
    static int Shown(const DemoTabContent& page) {
        int n = 0;
        // An item reference may resolve to nothing, so it is tested before use. The item's own
        // active flag is asked, which tells built items from shown ones.
        for (const auto& item : page.items)
            if (item.Get() && item->GetGameObject().ActiveSelf()) ++n;
        return n;
    }
    // Follows the tab button to its page without a check, so `tab` must be a valid index and its
    // content must be set.
    DemoTabContent& Page(DemoShopScreen& shop, int tab) {
        return *shop.tabButtons[static_cast<size_t>(tab)]->content;
    }

    engine::Engine e;
    GUIManager* gui = nullptr;
};

// The options follow the order of demoPanels, so a dropdown value is an index into that list.
TEST_F(DemoPanels, TheDropdownListsThePanelsByNameAndShowsTheOneChosen) {
    engine::GameObject* go = e.CreateGameObject("Controller");
    auto* dropdown =
        engine::UiFactory::CreateObject(e, "Dropdown", nullptr)->AddComponent<engine::Dropdown>();
    // The dropdown and the panel list are filled in before the batch ends, so the controller has
    // both by the time the first frame runs.
    e.BeginBatch();
    auto* controller = go->AddComponent<UISceneController>();
    controller->dropdown = engine::Ref<engine::Dropdown>(dropdown);
    controller->demoPanels = {UiPanelType::DemoPopup, UiPanelType::DemoBottomPopup,
                              UiPanelType::DemoSidePopup, UiPanelType::ScreenDemoShop};
    e.EndBatch();
    e.StepFrames(1, kFrame);
    controller->SetDropDownOptions();
    // Exactly four, so options added twice would fail here as well.
    ASSERT_EQ(dropdown->options.size(), 4u);
    EXPECT_EQ(dropdown->options[0].text, "DemoPopup");
    EXPECT_EQ(dropdown->options[3].text, "ScreenDemoShop");
    EXPECT_EQ(controller->Chosen(), UiPanelType::DemoPopup) << "the first panel until one is picked";

    // Value 2 is the third entry, DemoSidePopup. The controller takes the value over in
    // UpdateDropdown, which the test calls itself before ShowPanel.
    dropdown->SetValue(2);
    controller->UpdateDropdown();
    ASSERT_TRUE(controller->ShowPanel());
    ASSERT_NE(DemoSidePopup::Instance(), nullptr);
    EXPECT_EQ(DemoPopup::Instance(), nullptr);
    DemoSidePopup::Instance()->btnClose->onClick.Invoke();
    // Closing is given a second to finish before the instance is expected to be gone.
    Seconds(1);
    EXPECT_EQ(DemoSidePopup::Instance(), nullptr) << "its close button closes it";

    // Opens entries 0 to 2 with no frame between them. The side popup must open a second time
    // after being closed, and the earlier popups must stay when a later one opens.
    for (int i = 0; i < 3; ++i) {
        dropdown->SetValue(i);
        controller->UpdateDropdown();
        EXPECT_TRUE(controller->ShowPanel()) << i;
    }
    EXPECT_NE(DemoPopup::Instance(), nullptr);
    EXPECT_NE(DemoBottomPopup::Instance(), nullptr);
}

// No time is stepped here: the first tab has its items on screen as soon as Show returns, unlike
// the two tabs with delays.
TEST_F(DemoPanels, TheShopOpensOnItsFirstTabWithAllSixItems) {
    DemoShopScreen* shop = DemoShopScreen::Show();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->tabButtons.size(), 3u);
    EXPECT_EQ(shop->SelectedTab(), 0);
    EXPECT_FALSE(shop->tabButtons[0]->GetButton()->interactable) << "the selected tab takes no press";
    EXPECT_TRUE(shop->tabButtons[1]->GetButton()->interactable);
    // The built items and the shown items are counted apart, since an item can exist while it is
    // still hidden.
    EXPECT_EQ(Page(*shop, 0).items.size(), 6u);
    EXPECT_EQ(Shown(Page(*shop, 0)), 6);
    EXPECT_FALSE(Page(*shop, 1).GetGameObject().ActiveSelf());
    // Item names count from 1, while the list counts from 0.
    EXPECT_EQ(Page(*shop, 0).items[0]->GetGameObject().GetComponentInChildren<engine::Label>()->text,
              "Item1");
}

TEST_F(DemoPanels, TabItemsComeOneByOneOrRowByRowOnUnscaledTime) {
    DemoShopScreen* shop = DemoShopScreen::Show();
    ASSERT_NE(shop, nullptr);
    e.SetTimeScale(0);  // the delays run on unscaled time
    // Pressed through the button's own event, so the link from the button to the tab selection is
    // tested too; the third tab is selected by a direct call.
    shop->tabButtons[1]->GetButton()->onClick.Invoke();
    EXPECT_EQ(shop->SelectedTab(), 1);
    EXPECT_FALSE(Page(*shop, 0).GetGameObject().ActiveSelf()) << "the tab left hides its items";
    DemoTabContent& two = Page(*shop, 1);
    ASSERT_EQ(two.items.size(), 9u);
    EXPECT_EQ(Shown(two), 1) << "the first at once";
    // Items arriving 0.1 s apart fit these numbers: at 0.25 s those due at 0, 0.1 and 0.2 are up,
    // and the ninth, due at 0.8, is there by 0.85.
    Seconds(0.25f);
    EXPECT_EQ(Shown(two), 3);
    Seconds(0.6f);
    EXPECT_EQ(Shown(two), 9);

    shop->SelectTabs(2);
    DemoTabContent& three = Page(*shop, 2);
    ASSERT_EQ(three.items.size(), 12u);
    // Rows hold three items: 3 at once, 6 after 0.2 s and all 12 after 0.6 s, so four rows need
    // three delays.
    EXPECT_EQ(Shown(three), 3) << "the first row at once";
    Seconds(0.2f);
    EXPECT_EQ(Shown(three), 6);
    Seconds(0.4f);
    EXPECT_EQ(Shown(three), 12);
    shop->SelectTabs(2);  // showing again builds the items afresh
    // The frame lets the old items go before the children are counted. Twelve children, not 24,
    // show that the rebuild left none behind.
    e.StepFrames(1, kFrame);
    EXPECT_EQ(three.items.size(), 12u);
    EXPECT_EQ(three.content->GetTransform().GetChildren().size(), 12u);
    e.SetTimeScale(1);
}

TEST_F(DemoPanels, TheSelectedTabsHighlightSlidesToItsRaisedPlace) {
    DemoShopScreen* shop = DemoShopScreen::Show();
    ASSERT_NE(shop, nullptr);
    shop->SelectTabs(1);
    // The slide must be over within 0.3 s; the positions are compared only at rest.
    Seconds(0.3f);
    for (int i = 0; i < 3; ++i) {
        DemoTabButton& tab = *shop->tabButtons[static_cast<size_t>(i)];
        // Tab 1 must sit at its raised marker and the other two at their lowered ones, so a tab
        // that failed to slide back would be caught as well.
        const auto& want = (i == 1 ? tab.selectedTrans : tab.notSelectedTrans)->GetTransform().localPosition;
        EXPECT_NEAR(glm::distance(tab.graphic->GetTransform().localPosition, want), 0, 1e-3f) << i;
    }
    // The front is the last place among the siblings: with n children, index n - 1.
    EXPECT_EQ(shop->tabButtons[1]->GetTransform().GetSiblingIndex(),
              static_cast<int>(
                  shop->tabButtons[1]->GetTransform().GetParent()->GetTransform().GetChildren().size()) -
                  1)
        << "brought to the front";
}

TEST(VectorHelperTest, SegmentsPolygonsSidesAndTurns) {
    using V = glm::vec2;
    struct Crossing {
        V p1, q1, p2, q2;
        bool meet;
    };
    // For points in one line the turn directions are all zero, so the second and third rows can be
    // told apart only by whether the segments' extents overlap.
    const Crossing crossings[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},   // an X
        {{0, 0}, {1, 1}, {2, 2}, {3, 3}, false},  // in line, apart
        {{0, 0}, {2, 2}, {1, 1}, {3, 3}, true},   // in line, overlapping
        {{0, 0}, {1, 0}, {1, 0}, {1, 5}, true},   // touching at an end
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, false},  // parallel
    };
    for (const Crossing& c : crossings)
        EXPECT_EQ(VectorHelper::DoIntersect(c.p1, c.q1, c.p2, c.q2), c.meet) << c.p2.x << "," << c.p2.y;

    const std::vector<V> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    EXPECT_TRUE(VectorHelper::IsPointInPolygon({2, 2}, square));
    EXPECT_FALSE(VectorHelper::IsPointInPolygon({5, 2}, square));
    EXPECT_FALSE(VectorHelper::IsPointInPolygon({2, 2}, {{0, 0}, {4, 0}})) << "two points hold nothing";
    // An L shape: right of x = 1 it reaches only up to y = 1, so (3, 3) lies in the cut-out
    // corner.
    const std::vector<V> ell{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
    EXPECT_FALSE(VectorHelper::IsPointInPolygon({3, 3}, ell)) << "inside the box, outside the shape";
    // This segment leaves the square through the side x = 4 at (4, 2). The next one lies wholly
    // inside and meets no side, so being inside does not count as an intersection.
    EXPECT_TRUE(VectorHelper::CheckIntersect({2, 2}, {6, 2}, square));
    EXPECT_FALSE(VectorHelper::CheckIntersect({1, 1}, {3, 3}, square));

    // The side is judged looking from the first point to the second: along +x, a point with
    // positive y is on the left.
    EXPECT_TRUE(VectorHelper::IsLeft({0, 0}, {1, 0}, {0.5f, 1}));
    EXPECT_FALSE(VectorHelper::IsLeft({0, 0}, {1, 0}, {0.5f, -1}));
    // The angle is in degrees, and a positive quarter turn takes +z to +x.
    const glm::vec3 turned = VectorHelper::RotateVector({0, 0, 1}, 90);
    EXPECT_NEAR(glm::distance(turned, glm::vec3(1, 0, 0)), 0, 1e-5f);
    EXPECT_FLOAT_EQ(VectorHelper::DistanceTo({0, 0}, {3, 4}), 5) << "a real distance, never 0";
}

TEST(DemoHelpers, TheCounterShowsMoneyWithItsSignAndNeverWraps) {
    engine::Engine e;
    engine::GameObject* go = e.CreateGameObject("Finance");
    auto* money = engine::UiFactory::CreateObject(e, "Money", go)->AddComponent<engine::Label>();
    auto* gems = engine::UiFactory::CreateObject(e, "Gems", go)->AddComponent<engine::Label>();
    // The labels and the opening balance of 40 are set inside the batch; "40$" is then expected
    // without a frame or a payment.
    e.BeginBatch();
    auto* finance = go->AddComponent<FinanceManager>();
    finance->playerMoneyText = engine::Ref<engine::Label>(money);
    finance->playerDiamondText = engine::Ref<engine::Label>(gems);
    finance->playerCurrentMoney = 40;
    e.EndBatch();
    EXPECT_EQ(FinanceManager::Instance(), finance);
    EXPECT_EQ(money->text, "40$");
    EXPECT_EQ(gems->text, "0");
    finance->IncreasePlayerMoney(60);
    finance->IncreasePlayerDiamond(5);
    EXPECT_EQ(finance->PlayerMoney(), 100);
    EXPECT_EQ(money->text, "100$");
    EXPECT_EQ(gems->text, "5");
    // The balance is already 100, so a plain 64-bit sum would overflow; it has to stop at the
    // maximum.
    finance->IncreasePlayerMoney(std::numeric_limits<int64_t>::max());
    EXPECT_EQ(finance->PlayerMoney(), std::numeric_limits<int64_t>::max()) << "full, not negative";

    auto* random = go->AddComponent<RandomValue>();
    random->min = 2;
    random->max = 3;
    // Both ends of the range are allowed, so the draws cannot fail the test by chance.
    for (int i = 0; i < 50; ++i) {
        const float v = random->GetValue();
        EXPECT_GE(v, 2);
        EXPECT_LE(v, 3);
    }
}

}  // namespace
