#include <gtest/gtest.h>

#include "content/ui/PanelTemplateRegistry.h"

namespace {

using game::UiPanelType;

TEST(StandInRegistry, ARealRegistrationWinsWhicheverComesFirst) {
    for (bool standInFirst : {true, false}) {
        content::PanelTemplateRegistry r;
        int used = 0;
        auto real = [&](engine::GameObject&) { used = 1; };
        auto standIn = [&](engine::GameObject&) { used = 2; };
        if (standInFirst) r.RegisterStandIn(UiPanelType::PopupPetsShop, standIn);
        r.Register(UiPanelType::PopupPetsShop, real);
        if (!standInFirst) r.RegisterStandIn(UiPanelType::PopupPetsShop, standIn);
        engine::Engine e;
        r.Find(UiPanelType::PopupPetsShop)->build(*e.CreateGameObject("Root"));
        EXPECT_EQ(used, 1) << "stand-in first: " << standInFirst;
        EXPECT_FALSE(r.IsStandIn(UiPanelType::PopupPetsShop));
        // The losing registration leaves no second entry behind.
        ASSERT_EQ(r.Templates().size(), 1u);
        EXPECT_EQ(r.Types(), std::vector<UiPanelType>{UiPanelType::PopupPetsShop});
    }
}

TEST(StandInRegistry, AStandInServesUntilTheRealPanelComes) {
    content::PanelTemplateRegistry r;
    r.RegisterStandIn(UiPanelType::PopupAchievement, [](engine::GameObject&) {});
    r.Register(UiPanelType::PopupRate, [](engine::GameObject&) {});
    EXPECT_TRUE(r.IsStandIn(UiPanelType::PopupAchievement));
    EXPECT_NE(r.Find(UiPanelType::PopupAchievement), nullptr);
    EXPECT_EQ(r.Find(UiPanelType::PopupDate), nullptr);
    // PopupRate comes first although it was registered second, so the list does not follow the
    // order of registration.
    EXPECT_EQ(r.Types(), (std::vector<UiPanelType>{UiPanelType::PopupRate, UiPanelType::PopupAchievement}));
}

}  // namespace
