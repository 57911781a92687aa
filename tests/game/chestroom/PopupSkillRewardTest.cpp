/*
 * Opens the skill reward popup twice in one scene and closes it each time through its button,
 * checking the title and that no instance is left afterwards.
 */
#include <gtest/gtest.h>

#include "game/hub/PopupSkillReward.h"
#include "tests/game/meta/MetaFixture.h"

using game::PopupSkillReward;

namespace {

class SkillReward : public metatest::MetaFixture {
protected:
    void SetUp() override { Start(); }
};

}  // namespace

TEST_F(SkillReward, OpensAloneAndItsCloseButtonClosesIt) {
    ASSERT_NE(PopupSkillReward::Show(), nullptr);
    EXPECT_EQ(Text("Window/Title"), "Skill Reward");
    EXPECT_EQ(ui.Tap("BtnClose"), engine::UiQueryStatus::Ok);
    // The instance is looked up only after a second has passed, which gives the closing time to
    // finish.
    Seconds(1);
    EXPECT_EQ(PopupSkillReward::Instance(), nullptr);
    // A second opening finds its button bound again.
    ASSERT_NE(PopupSkillReward::Show(), nullptr);
    EXPECT_EQ(ui.Tap("BtnClose"), engine::UiQueryStatus::Ok);
    Seconds(1);
    EXPECT_EQ(PopupSkillReward::Instance(), nullptr);
}
