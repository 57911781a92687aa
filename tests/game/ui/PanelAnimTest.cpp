/*
 * Drives panel, button, blink, pulse and loading-bar animations frame by frame and compares
 * positions, scales, alpha and completion counts with worked-out values. The panel tests go
 * through ShowAnimated, which swaps in a PopupSetting template with an animator, shows the popup
 * and hooks counters to its two completion events. The button tests build one button with Make and
 * then call Hide, Show or the pointer events. Frames run at 60 to the second and just when
 * stepped, so a check made straight after a call sees the animation's start state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "PanelFixture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/core/ui/ButtonAnim.h"
#include "game/core/ui/FadeUI.h"
#include "game/core/ui/PanelAnim.h"
#include "game/core/ui/QVButton.h"
#include "game/core/ui/ScaleUI.h"
#include "game/core/ui/UILoading.h"

namespace paneltest {
using game::PanelAnim;
using In = PanelAnim::AnimInType;
using Out = PanelAnim::AnimOutType;

// A popup whose animator is set by the test: the box is 600 x 600 at `boxAt` from the centre.
struct AnimSetup {
    In in = In::None;
    Out out = Out::None;
    // With the box, the animator moves or scales that box; without it, `popup` stays unset and the
    // panel's whole canvas moves instead.
    bool popupBox = true;
    bool rootGraphic = true;
    glm::vec2 boxAt{0, 0};
    bool separateIn = false;
    bool unscaled = false;
};

class PanelAnimTest : public PanelTest {
protected:
    // The fixture is fresh for each test but not for each case inside a test, so loops that check
    // these counters reset them first.
    int inDone = 0, outDone = 0;

    // Registers a second builder for PopupSetting over the plain one from TestRegistry and relies
    // on the later one being used. A cached popup would be shown again with its old settings, so a
    // test that calls this twice must run ClearGui in between.
    PopupA* ShowAnimated(const AnimSetup& s) {
        content::PanelTemplateRegistry r = TestRegistry();
        r.Register(UiPanelType::PopupSetting, [s](engine::GameObject& go) {
            auto* p = content::BuildPanelRoot<PopupA>(go);
            auto* anim = go.AddComponent<PanelAnim>();
            anim->animIn = s.in;
            anim->animOut = s.out;
            anim->separateAxisAnimIn = s.separateIn;
            anim->unscaleTime = s.unscaled;
            anim->initScale = 0.5f;
            anim->targetScale = 0.2f;
            if (s.popupBox) {
                auto* box = engine::UiFactory::CreateImage(go.GetEngine(), "Box", &go, {600, 600}, s.boxAt);
                anim->popup = engine::Ref<engine::RectTransform>(&box->GetRectTransform());
            }
            if (s.rootGraphic)
                anim->rootGraphic = engine::Ref<engine::CanvasGroup>(go.AddComponent<engine::CanvasGroup>());
            p->panelAnimator = engine::Ref<PanelAnim>(anim);
        });
        gui->SetPanelTemplates(r.Templates());
        PopupA* a = PopupA::Show();
        if (a) {
            auto* anim = a->panelAnimator.Get();
            anim->animInCompletedEvent.AddListener([this] { ++inDone; });
            anim->animOutCompletedEvent.AddListener([this] { ++outDone; });
        }
        return a;
    }
    // Valid just for popups built with `popupBox`, since Find gives null for a child that does not
    // exist.
    static engine::Transform& Box(PopupA* a) { return a->GetTransform().Find("Box")->GetTransform(); }
    // Frames to cover a 0.35 s animation.
    static constexpr int kAnimFrames = 22;
};

// The distance puts the box wholly past the edge of the 1080 x 1920 panel: half the panel plus
// half the box, less any offset towards that edge. For a box at (100, 200) that is 960 - 200 + 300
// = 1060 to the top, 960 + 200 + 300 = 1460 to the bottom, 540 - 100 + 300 = 740 to the right and
// 540 + 100 + 300 = 940 to the left.
TEST_F(PanelAnimTest, PopupModeEdgesStartOutsideThePanelByTheirExactDistance) {
    struct Case {
        In in;
        Out out;
        glm::vec2 boxAt;
        glm::vec3 offset;  // where the box starts, from its rest position
    };
    const Case cases[] = {
        {In::FromTop, Out::ToTop, {0, 0}, {0, 1260, 0}},  // 960 + 300
        {In::FromBot, Out::ToBot, {0, 0}, {0, -1260, 0}},
        {In::FromLeft, Out::ToLeft, {0, 0}, {-840, 0, 0}},  // 540 + 300
        {In::FromRight, Out::ToRight, {0, 0}, {840, 0, 0}},
        {In::FromTop, Out::ToTop, {100, 200}, {0, 1060, 0}},  // 200 closer to the top edge
        {In::FromBot, Out::ToBot, {100, 200}, {0, -1460, 0}},
        {In::FromRight, Out::ToRight, {100, 200}, {740, 0, 0}},
        {In::FromLeft, Out::ToLeft, {100, 200}, {-940, 0, 0}},
    };
    for (const Case& c : cases) {
        inDone = outDone = 0;
        PopupA* a = ShowAnimated({c.in, c.out, true, true, c.boxAt});
        ASSERT_NE(a, nullptr);
        glm::vec3 rest{c.boxAt, 0};
        // No frame has run yet, so Show itself must already have placed the box at its start;
        // otherwise it could appear at rest for a frame.
        EXPECT_EQ(Box(a).localPosition, rest + c.offset) << static_cast<int>(c.in);
        EXPECT_FLOAT_EQ(a->GetComponent<engine::CanvasGroup>()->GetAlpha(), 0) << "fades in with the motion";
        e.StepFrames(kAnimFrames);
        EXPECT_NEAR(glm::length(Box(a).localPosition - rest), 0, 1e-3) << static_cast<int>(c.in);
        EXPECT_EQ(inDone, 1);
        // Out by the same distance, then hidden.
        a->Close();
        EXPECT_TRUE(a->GetGameObject().ActiveSelf()) << "shown until the out-animation ends";
        e.StepFrames(kAnimFrames);
        EXPECT_NEAR(glm::length(Box(a).localPosition - (rest + c.offset)), 0, 1e-3)
            << static_cast<int>(c.out);
        EXPECT_FALSE(a->GetGameObject().ActiveSelf());
        EXPECT_EQ(outDone, 1);
        // The next test case builds the panel anew.
        gui->ClearGui();
        // ClearGui hides the old panel at once, but its objects go away with the next frame, so
        // one is stepped before the next build.
        e.StepFrames(1);
    }
}

// Without a popup box the animator moves the panel's root canvas. It enters from one full screen
// away, 1920 vertically or 1080 sideways, and leaves by a quarter of that: 1920 / 4 = 480 and 1080
// / 4 = 270.
TEST_F(PanelAnimTest, CanvasModeEdgesComeFromAFullScreenAndLeaveByAQuarter) {
    struct Case {
        In in;
        Out out;
        glm::vec3 start, end;
    };
    const Case cases[] = {
        {In::FromTop, Out::ToTop, {0, 1920, 0}, {0, 480, 0}},
        {In::FromBot, Out::ToBot, {0, -1920, 0}, {0, -480, 0}},
        {In::FromLeft, Out::ToLeft, {-1080, 0, 0}, {-270, 0, 0}},
        {In::FromRight, Out::ToRight, {1080, 0, 0}, {270, 0, 0}},
    };
    for (const Case& c : cases) {
        PopupA* a = ShowAnimated({c.in, c.out, false});
        ASSERT_NE(a, nullptr);
        engine::Transform& canvas = a->root.Get()->GetTransform();
        glm::vec3 rest{0.0f};
        EXPECT_EQ(canvas.localPosition, c.start);
        e.StepFrames(kAnimFrames);
        EXPECT_NEAR(glm::length(canvas.localPosition - rest), 0, 1e-3);
        a->Close();
        e.StepFrames(kAnimFrames);
        EXPECT_NEAR(glm::length(canvas.localPosition - c.end), 0, 1e-3);
        EXPECT_FALSE(a->GetGameObject().ActiveSelf());
        // Shown again it comes in from the edge and ends at rest.
        PopupA::Show();
        EXPECT_EQ(canvas.localPosition, c.start);
        e.StepFrames(kAnimFrames);
        EXPECT_NEAR(glm::length(canvas.localPosition - rest), 0, 1e-3);
        gui->ClearGui();
        e.StepFrames(1);
    }
}

// A fade without a canvas group would never report its end, and a Close that waited for it would
// leave the popup up for good. OutAnimNeverEnds reports this case, and Close then hides the panel
// in the same call.
TEST_F(PanelAnimTest, AFadeOutWithNothingToFadeHidesAtOnceLikeNoAnimation) {
    PopupA* a = ShowAnimated({In::FadeAlpha, Out::FadeAlpha, false, false});
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->panelAnimator.Get()->OutAnimNeverEnds());
    a->Close();
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    EXPECT_TRUE(gui->ShowingPopups().empty());
    gui->ClearGui();
    e.StepFrames(1);

    // With the root graphic it fades out over the out time, then hides.
    PopupA* b = ShowAnimated({In::FadeAlpha, Out::FadeAlpha, false, true});
    auto* cg = b->GetComponent<engine::CanvasGroup>();
    e.StepFrames(kAnimFrames);
    EXPECT_FLOAT_EQ(cg->GetAlpha(), 1);
    b->Close();
    e.StepFrames(10);
    EXPECT_TRUE(b->GetGameObject().ActiveSelf());
    EXPECT_LT(cg->GetAlpha(), 1);
    e.StepFrames(kAnimFrames);
    EXPECT_FALSE(b->GetGameObject().ActiveSelf());
    // The count covers both closes in this test, so the immediate hide of the first popup raised
    // no completion event.
    EXPECT_EQ(outDone, 1);
}

// Runs once with a joint in-scale and once with x and y animated apart; two axis animations must
// still give a single completion. The initial scale of 0.5 applies to x and y, while z stays 1.
TEST_F(PanelAnimTest, ScaleKindsAndSeparateAxesCompleteOnce) {
    for (bool separate : {false, true}) {
        inDone = outDone = 0;
        PopupA* a = ShowAnimated({In::FromScale, Out::ToScale, true, true, {0, 0}, separate});
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(Box(a).localScale, glm::vec3(0.5f, 0.5f, 1));
        e.StepFrames(kAnimFrames);
        EXPECT_EQ(Box(a).localScale, glm::vec3(1));
        EXPECT_EQ(inDone, 1) << separate;
        a->Close();
        e.StepFrames(kAnimFrames);
        EXPECT_NEAR(Box(a).localScale.x, 0.2f, 1e-5);
        EXPECT_NEAR(Box(a).localScale.y, 0.2f, 1e-5);
        EXPECT_EQ(outDone, 1) << separate;
        EXPECT_FALSE(a->GetGameObject().ActiveSelf());
        gui->ClearGui();
        e.StepFrames(1);
    }
}

TEST_F(PanelAnimTest, ShownAgainDuringItsOutAnimationItRestartsFromRestAndStays) {
    PopupA* a = ShowAnimated({In::FromTop, Out::ToBot});
    e.StepFrames(kAnimFrames);
    a->Close();
    e.StepFrames(8);
    PopupA::Show();
    // After 8 frames the box is partway down. Showing again has to put it at the top start, 1260
    // above rest, and not go on from the half-finished position.
    EXPECT_EQ(Box(a).localPosition, glm::vec3(0, 1260, 0));
    // Twice the length of an animation, so a leftover out-animation would have had time to finish
    // and hide the panel.
    e.StepFrames(kAnimFrames * 2);
    EXPECT_TRUE(a->GetGameObject().ActiveSelf()) << "the old out-animation was dropped";
    EXPECT_EQ(outDone, 0);
    EXPECT_NEAR(Box(a).localPosition.y, 0, 1e-3);
}

TEST_F(PanelAnimTest, AnimatorsOnUnscaledTimeMoveWhileTheGameIsPaused) {
    e.SetTimeScale(0);
    PopupA* a = ShowAnimated({In::FromTop, Out::ToTop, true, true, {0, 0}, false, false});
    e.StepFrames(kAnimFrames);
    EXPECT_EQ(Box(a).localPosition.y, 1260) << "scaled time stands still";
    gui->ClearGui();
    e.StepFrames(1);
    PopupA* b = ShowAnimated({In::FromTop, Out::ToTop, true, true, {0, 0}, false, true});
    e.StepFrames(kAnimFrames);
    EXPECT_NEAR(Box(b).localPosition.y, 0, 1e-3);
}

// Button fixture: a project button with its animator and, unless told, a canvas group.
class ButtonAnimTest : public PanelTest {
protected:
    game::QVButton* button = nullptr;
    game::ButtonAnim* anim = nullptr;
    engine::CanvasGroup* group = nullptr;

    void Make(bool withGroup) {
        e.BeginBatch();
        auto* go =
            engine::UiFactory::CreateObject(e, "BtnUpgrade", &gui->root.Get()->GetGameObject(), {200, 100});
        go->AddComponent<engine::Image>();
        button = go->AddComponent<game::QVButton>();
        anim = go->AddComponent<game::ButtonAnim>();
        if (withGroup) {
            group = go->AddComponent<engine::CanvasGroup>();
            anim->_canvasGroup = engine::Ref<engine::CanvasGroup>(group);
        }
        e.EndBatch();
    }
    engine::Transform& T() { return button->GetTransform(); }
    static constexpr int kFramesToEnd = 22;  // past a 0.35 s animation
};

// A press scales x and y to the target and leaves z at 1. The sound comes with the release and not
// with the press, which is why the buffer is still empty while the button is held.
TEST_F(ButtonAnimTest, PressShrinksReleaseRestoresAndPlaysTheSound) {
    Make(true);
    anim->pressAnimType = game::ButtonAnim::PressAnimType::Scale;
    anim->pressedTargetScale = {0.9f, 0.8f};
    anim->btnSound = game::TypeSound::Button;
    ASSERT_EQ(query.Press("BtnUpgrade"), engine::UiQueryStatus::Ok);
    e.StepFrames(13);  // 0.2 s
    EXPECT_NEAR(T().localScale.x, 0.9f, 1e-5);
    EXPECT_NEAR(T().localScale.y, 0.8f, 1e-5);
    EXPECT_FLOAT_EQ(T().localScale.z, 1);
    EXPECT_TRUE(game::AudioAssistant::MixBuffer().empty());
    ASSERT_EQ(query.Release("BtnUpgrade"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(game::AudioAssistant::MixBuffer(), std::vector<game::TypeSound>{game::TypeSound::Button});
    e.StepFrames(13);
    EXPECT_EQ(T().localScale, glm::vec3(1));

    // Not interactable: no animation and no sound.
    game::AudioAssistant::MixBuffer().clear();
    button->interactable = false;
    engine::PointerEventData data;
    // The handlers are called directly, without going through the query, so the animator itself
    // has to respect the button's interactable flag.
    anim->OnPointerDown(data);
    e.StepFrames(13);
    EXPECT_EQ(T().localScale, glm::vec3(1));
    anim->OnPointerUp(data);
    EXPECT_TRUE(game::AudioAssistant::MixBuffer().empty());
}

TEST_F(ButtonAnimTest, AFadeOutWithoutACanvasGroupHidesAtOnce) {
    Make(false);
    anim->hideAnimType = game::ButtonAnim::HideAnimType::FadeOut;
    EXPECT_TRUE(anim->HideNeedsMissingCanvasGroup());
    button->Hide(false);
    EXPECT_FALSE(button->GetGameObject().ActiveSelf());
}

TEST_F(ButtonAnimTest, AnimatedHideWaitsForTheFadeAndShowCancelsAPendingHide) {
    Make(true);
    anim->hideAnimType = game::ButtonAnim::HideAnimType::FadeOut;
    anim->showAnimType = game::ButtonAnim::ShowAnimType::FromScale;
    button->Hide(false);
    e.StepFrames(10);
    EXPECT_TRUE(button->GetGameObject().ActiveSelf());
    EXPECT_LT(group->GetAlpha(), 1);
    e.StepFrames(kFramesToEnd);
    EXPECT_FALSE(button->GetGameObject().ActiveSelf());

    // Shown instantly while a hide runs: the hide never lands, and alpha and scale are full.
    button->Show(true);
    button->Hide(false);
    e.StepFrames(10);
    button->Show(true);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1);
    EXPECT_EQ(T().localScale, glm::vec3(1));
    // Long enough for the cancelled hide to have ended, which would show up here as an inactive
    // button.
    e.StepFrames(kFramesToEnd);
    EXPECT_TRUE(button->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1);

    // The same with an animated show: it grows from the initial scale to one and stays.
    button->Hide(false);
    e.StepFrames(10);
    button->Show(false);
    EXPECT_EQ(T().localScale, glm::vec3(0));
    e.StepFrames(kFramesToEnd);
    EXPECT_TRUE(button->GetGameObject().ActiveSelf());
    EXPECT_EQ(T().localScale, glm::vec3(1));
    // The show animates just the scale, so it must also undo the alpha that the cut-off fade had
    // lowered.
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1);
}

TEST_F(ButtonAnimTest, ScaleHidesShrinkToTheTargetThenHide) {
    Make(true);
    anim->hideAnimType = game::ButtonAnim::HideAnimType::ToScale;
    anim->targetScale = 0.3f;
    anim->separateAxisHideAnim = true;
    button->Hide(false);
    e.StepFrames(kFramesToEnd);
    EXPECT_FALSE(button->GetGameObject().ActiveSelf());
    EXPECT_NEAR(T().localScale.x, 0.3f, 1e-5);
    EXPECT_NEAR(T().localScale.y, 0.3f, 1e-5);
    // The button is hidden already and keeps its scale of 0.3, so the instant show has to set the
    // scale back to one itself.
    button->Hide(true);
    button->Show(true);
    EXPECT_EQ(T().localScale, glm::vec3(1));
}

TEST_F(PanelTest, FadeUiBlinksAndReEnablingStartsOneLoopNotTwo) {
    auto* img = engine::UiFactory::CreateImage(e, "Glow", &gui->root.Get()->GetGameObject());
    auto* fade = img->GetGameObject().AddComponent<game::FadeUI>();
    fade->mask = engine::Ref<engine::Graphic>(img);
    fade->fadeTime = 0.5f;
    fade->SetEnabled(false);
    fade->SetEnabled(true);
    std::vector<float> first;
    for (int i = 0; i < 90; ++i) {
        e.StepFrames(1);
        first.push_back(img->GetAlpha());
    }
    EXPECT_NEAR(first[29], 0, 0.02f) << "faded out after 0.5 s";
    EXPECT_NEAR(first[59], 1, 0.02f) << "and back in after another 0.5 s";
    fade->SetEnabled(false);
    float held = img->GetAlpha();
    e.StepFrames(20);
    EXPECT_FLOAT_EQ(img->GetAlpha(), held) << "a disabled blink stops";
    fade->SetEnabled(true);
    for (int i = 0; i < 90; ++i) {
        e.StepFrames(1);
        // The recording ended at 1.5 s, near alpha zero, so matching it from index 0 needs the
        // blink to start again from full alpha rather than from the held value.
        EXPECT_NEAR(img->GetAlpha(), first[static_cast<size_t>(i)], 1e-4) << i;
    }
    // KillTweensOf returns how many tweens it stopped on the image; a loop left over from the
    // first enabling would make it two.
    EXPECT_EQ(engine::Tween::KillTweensOf(*img), 1) << "one loop runs";
}

TEST_F(PanelTest, ScaleUiPulsesBetweenItsSizesUntilDisabled) {
    auto* go = engine::UiFactory::CreateObject(e, "Pulse", &gui->root.Get()->GetGameObject());
    auto* bg = engine::UiFactory::CreateObject(e, "Bg", go);
    auto* pulse = go->AddComponent<game::ScaleUI>();
    pulse->BGScale = engine::Ref<engine::GameObject>(bg);
    pulse->SetEnabled(false);
    pulse->SetEnabled(true);
    // Over a second (two and a half cycles) it reaches both ends, more than once.
    auto sweep = [&](auto read) {
        float lo = 1e9f, hi = -1e9f;
        int peaks = 0;
        float prev = read(), dir = 0;
        for (int i = 0; i < 60; ++i) {
            e.StepFrames(1);
            float v = read();
            if (dir > 0 && v < prev) ++peaks;
            if (v != prev) dir = v - prev;
            prev = v;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return std::tuple{lo, hi, peaks};
    };
    auto [lo, hi, peaks] = sweep([&] { return bg->GetTransform().localScale.x; });
    EXPECT_NEAR(lo, 1.0f, 1e-3);
    EXPECT_NEAR(hi, 1.1f, 1e-3);
    // A cycle takes 0.4 s, so tops come at 0.2, 0.6 and 1.0 s; the fall after the last one lies
    // outside the sweep, hence at least two.
    EXPECT_GE(peaks, 2);
    pulse->SetEnabled(false);
    glm::vec3 held = bg->GetTransform().localScale;
    e.StepFrames(30);
    EXPECT_EQ(bg->GetTransform().localScale, held);

    pulse->type = game::ScaleUI::UIAnimType::Rotate;
    pulse->from = -10;
    pulse->to = 10;
    pulse->SetEnabled(true);
    EXPECT_NEAR(bg->GetTransform().GetEulerAngles().z, -10, 1e-3);
    auto [rlo, rhi, rpeaks] = sweep([&] { return bg->GetTransform().GetEulerAngles().z; });
    EXPECT_NEAR(rlo, -10, 0.05f);
    EXPECT_NEAR(rhi, 10, 0.05f);
    EXPECT_GE(rpeaks, 2);
}

TEST_F(PanelTest, LoadingBarMovesAtItsSpeed) {
    game::UILoading* loading = gui->loadingUi.Get();
    engine::Slider* bar = loading->progressBar.Get();
    bar->SetValue(0);
    loading->Progress(1.0f, 2.0f);  // half a second
    e.StepFrames(15);
    EXPECT_NEAR(bar->GetValue(), 0.5f, 0.02f);
    loading->Progress(0.9f, 2.0f);  // a new target replaces the running one
    // One second, longer than the first run would have needed to reach 1, so ending at 0.9 shows
    // that it was stopped.
    e.StepFrames(60);
    EXPECT_NEAR(bar->GetValue(), 0.9f, 1e-4);
}

}  // namespace paneltest
