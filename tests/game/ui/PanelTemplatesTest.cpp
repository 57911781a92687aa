#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "game/core/ui/ButtonAnim.h"
#include "game/core/ui/PanelAnim.h"
#include "game/core/ui/QVButton.h"

namespace paneltest {
namespace {

// What is wrong with a panel template: it must build a panel of its own type, and no animator on
// it may wait for an animation that can never end.
std::vector<std::string> Problems(engine::Engine& e, const engine::Template& t) {
    std::vector<std::string> out;
    engine::GameObject* holder = e.CreateGameObject("Holder");
    holder->SetActive(false);  // built without showing
    engine::GameObject* go = e.Instantiate(t, holder);
    auto* panel = go->GetComponent<game::UIPanel>();
    auto type = game::ParseUiPanelType(t.name);
    if (!panel) out.push_back(t.name + ": no panel on its root");
    if (!type) out.push_back(t.name + ": not a panel type name");
    if (panel && type && panel->GetId() != *type)
        out.push_back(t.name + ": builds " + game::ToString(panel->GetId()));
    for (auto* anim : go->GetComponentsInChildren<game::PanelAnim>(true))
        if (anim->OutAnimNeverEnds())
            out.push_back(t.name + ": " + anim->GetGameObject().GetName() +
                          " fades out with no root graphic");
    for (auto* anim : go->GetComponentsInChildren<game::ButtonAnim>(true))
        if (anim->HideNeedsMissingCanvasGroup())
            out.push_back(t.name + ": " + anim->GetGameObject().GetName() +
                          " fades out with no canvas group");
    e.Destroy(holder);
    e.StepFrames(1);
    return out;
}

}  // namespace

TEST_F(PanelTest, EveryRegisteredTemplateBuildsItsPanelAndItsAnimationsCanEnd) {
    for (auto& t : content::PanelTemplateRegistry::Default().Templates())
        EXPECT_EQ(Problems(e, t), std::vector<std::string>{}) << t.name;
    for (auto& t : TestRegistry().Templates())
        EXPECT_EQ(Problems(e, t), std::vector<std::string>{}) << t.name;
}

TEST_F(PanelTest, TheTemplateCheckCatchesAnimationsThatCanNeverEnd) {
    engine::Template fade{"PopupRate", [](engine::GameObject& go) {
                              auto* p = content::BuildPanelRoot<PopupB>(go);
                              auto* anim = go.AddComponent<game::PanelAnim>();
                              anim->animOut = game::PanelAnim::AnimOutType::FadeAlpha;
                              p->panelAnimator = engine::Ref<game::PanelAnim>(anim);
                          }};
    engine::Template button{"PopupSetting", [](engine::GameObject& go) {
                                content::BuildPanelRoot<PopupA>(go);
                                auto* b = engine::UiFactory::CreateObject(go.GetEngine(), "BtnClaim", &go);
                                b->AddComponent<game::QVButton>();
                                b->AddComponent<game::ButtonAnim>()->hideAnimType =
                                    game::ButtonAnim::HideAnimType::FadeOut;
                            }};
    engine::Template misnamed{"PopupRevive",
                              [](engine::GameObject& go) { content::BuildPanelRoot<PopupA>(go); }};
    EXPECT_EQ(Problems(e, fade).size(), 1u);
    EXPECT_EQ(Problems(e, button).size(), 1u);
    EXPECT_EQ(Problems(e, misnamed), std::vector<std::string>{"PopupRevive: builds PopupSetting"});
}

}  // namespace paneltest
