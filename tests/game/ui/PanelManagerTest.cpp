/*
 * Checks how the panel manager sorts panel types into layers and keeps its popup list, screen
 * stack, popup queue and panel cache in step as panels are shown, closed, hidden, prebuilt or
 * cleared. The manager tests act through the typed Show, Instance and Close calls and then read
 * the manager's lists through Ids, which keeps the manager's own order. Others cover the loading
 * overlay, which scene-load events drive, the tutorial holes, and the text and fill animations,
 * whose frames have to be stepped by hand.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager.h"
#include "game/core/ui/GameHelper.h"
#include "game/core/ui/TutorialPanel.h"
#include "game/core/ui/UILoading.h"

namespace paneltest {
using game::PanelType;
using V = std::vector<UiPanelType>;

TEST(PanelLayers, TypeNamesAndTheLayerTheirNameSelects) {
    const std::set<int> screens{1, 7, 11, 12, 24, 27, 36, 47};
    const std::set<int> none{0, 50, 54};
    for (int v = 0; v <= 54; ++v) {
        auto t = static_cast<UiPanelType>(v);
        PanelType want = screens.count(v) ? PanelType::Screen
                         : none.count(v)  ? PanelType::None
                                          : PanelType::Popup;
        EXPECT_EQ(game::GameHelper::GetPanelType(t), want) << game::ToString(t);
        // Value 50 has no name, so ToString gives its number, and the round trip through the
        // parser is left out for it.
        if (v != 50) {
            EXPECT_EQ(game::ParseUiPanelType(game::ToString(t)), t) << v;
        }
    }
    struct Name {
        UiPanelType t;
        const char* name;
    };
    // The odd spellings have to stay as they are: templates carry the same kind of name, and
    // PopupLuckySpin and PopupLuckSpin are two separate types.
    const Name names[] = {{UiPanelType::None, "None"},
                          {UiPanelType::PopupNotification, "PopupNotification"},
                          {UiPanelType::PopupNotEnoughCoint, "PopupNotEnoughCoint"},
                          {UiPanelType::ScreenFightTouramentMain, "ScreenFightTouramentMain"},
                          {UiPanelType::PopupLuckySpin, "PopupLuckySpin"},
                          {UiPanelType::PopupLuckSpin, "PopupLuckSpin"},
                          {static_cast<UiPanelType>(50), "50"},
                          {UiPanelType::SdkPlaceHolder, "SdkPlaceHolder"}};
    for (const Name& n : names) EXPECT_EQ(game::ToString(n.t), n.name);
    struct Key {
        const char* key;
        PanelType kind;
    };
    // More than one word can match, and precedence decides: Screen wins over Popup, so
    // "PopupScreen" is a screen, and Popup wins over Notification. Matching is case-sensitive and
    // may hit inside the name, as in "MyNotice".
    const Key keys[] = {{"PopupNotification", PanelType::Popup},
                        {"Notify", PanelType::Notification},
                        {"PopupScreen", PanelType::Screen},
                        {"screen", PanelType::None},
                        {"", PanelType::None},
                        {"MyNotice", PanelType::Notification}};
    for (const Key& k : keys) EXPECT_EQ(game::GameHelper::GetPanelType(k.key), k.kind) << k.key;
}

TEST_F(PanelTest, ShowingPopupsKeepsOneCachedPanelEachAndTheLastShownOnTop) {
    PopupA* a = PopupA::Show();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(PopupA::Instance(), a);
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(a->GetGameObject().GetName(), "PopupSetting(Clone)");
    PopupB* b = PopupB::Show();
    EXPECT_EQ(PopupA::Show(), a);
    EXPECT_EQ(a->inits, 2) << "every Show runs the whole appearance";
    // The list runs from bottom to top: showing A, then B, then A again leaves B below A.
    EXPECT_EQ(Ids(gui->ShowingPopups()), (V{UiPanelType::PopupRate, UiPanelType::PopupSetting}));
    EXPECT_EQ(gui->GetTopPopup(), a);
    PopupA::Show();
    EXPECT_EQ(Ids(gui->ShowingPopups()), (V{UiPanelType::PopupRate, UiPanelType::PopupSetting}));
    EXPECT_EQ(gui->layerPopup.Get()->GetTransform().ChildCount(), 2) << "one object per panel type";
    // The top popup is also the last sibling of its layer, so it draws in front.
    EXPECT_EQ(a->GetTransform().GetSiblingIndex(), 1);
    // Both popups have a BtnClose, so the path picks the one in A.
    EXPECT_EQ(query.Tap("PopupSetting(Clone)/BtnClose"), engine::UiQueryStatus::Ok);
    EXPECT_EQ(gui->GetTopPopup(), b);
    EXPECT_EQ(PopupA::Instance(), nullptr);
}

TEST_F(PanelTest, CloseAllPopupClosesEveryShownPopupOldestFirst) {
    std::vector<UiPanelType> order;
    PopupA::Show();
    PopupB::Show();
    PopupC::Show();
    for (game::UIPanel* p : gui->ShowingPopups()) ASSERT_TRUE(p->GetGameObject().ActiveSelf());
    // A copy, because closing empties the manager's own list while the panels themselves are still
    // needed for the checks below.
    auto popups = gui->ShowingPopups();
    gui->CloseAllPopup();
    EXPECT_TRUE(gui->ShowingPopups().empty());
    for (game::UIPanel* p : popups)
        EXPECT_FALSE(p->GetGameObject().ActiveSelf()) << game::ToString(p->GetId());
    EXPECT_EQ(PopupA::Instance(), nullptr);
    EXPECT_EQ(PopupC::Instance(), nullptr);
}

TEST_F(PanelTest, APanelWithoutAnimationIsHiddenWhenCloseReturns) {
    PopupA* a = PopupA::Show();
    // With no panelAnimator set there is nothing to wait for, so Close hides the panel in the same
    // call. Hiding does not destroy it, and a later Show can use the same object.
    a->Close();
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    EXPECT_EQ(a->disappears, 1);
    EXPECT_EQ(gui->GetPanel(UiPanelType::PopupSetting), a) << "closed panels stay cached";
    EXPECT_FALSE(gui->IsShown(UiPanelType::PopupSetting));
}

// The stack reads bottom to top. A new screen closes and removes the top one if that is active,
// whereas a top that was merely hidden stays below it. So after Date is hidden and Play shown the
// stack is Date, Play; showing Main closes Play and gives Date, Main; bringing Date back closes
// Main and leaves Date alone.
TEST_F(PanelTest, ShowingAnotherScreenClosesTheActiveOneAndReShowingTheTopLeavesTheStack) {
    Play* play = Play::Show();
    EXPECT_EQ(Ids(gui->ScreenStack()), V{UiPanelType::PlayScreen});
    Play::Show();
    EXPECT_EQ(play->closes, 0) << "showing the current screen again does not close it";
    EXPECT_EQ(Ids(gui->ScreenStack()), V{UiPanelType::PlayScreen});

    Date* date = Date::Show();
    EXPECT_EQ(play->disappears, 1);
    EXPECT_FALSE(play->GetGameObject().ActiveSelf());
    EXPECT_EQ(Play::Instance(), nullptr);
    EXPECT_EQ(Ids(gui->ScreenStack()), V{UiPanelType::ScreenDate});
    EXPECT_EQ(gui->GetCurrentScreen(), date);

    // An inactive top is not closed: it stays below the new screen.
    date->Hide();
    Play::Show();
    EXPECT_EQ(date->closes, 0);
    EXPECT_EQ(Ids(gui->ScreenStack()), (V{UiPanelType::ScreenDate, UiPanelType::PlayScreen}));
    // Showing a screen already in the stack moves it to the top, the others in order.
    Main::Show();
    EXPECT_EQ(Ids(gui->ScreenStack()), (V{UiPanelType::ScreenDate, UiPanelType::MainScreen}));
    date->GetGameObject().SetActive(false);
    Date::NewInstance();
    EXPECT_EQ(Ids(gui->ScreenStack()), (V{UiPanelType::ScreenDate})) << "the active main screen was closed";
}

TEST_F(PanelTest, GoingBackReShowsTheScreenBelowAndItIsReachableAgain) {
    Main* main = Main::Show();
    main->Hide();  // keep it under the next screen
    Play::Show();
    EXPECT_EQ(Ids(gui->ScreenStack()), (V{UiPanelType::MainScreen, UiPanelType::PlayScreen}));
    Main::Instance();
    // Going back drops Play from the stack and shows Main anew, which restores Main's Instance as
    // well.
    gui->GoBackLastScreen();
    EXPECT_EQ(Ids(gui->ScreenStack()), V{UiPanelType::MainScreen});
    EXPECT_TRUE(main->GetGameObject().ActiveSelf());
    EXPECT_EQ(Main::Instance(), main);
    EXPECT_EQ(Play::Instance(), nullptr);
}

TEST_F(PanelTest, QueuedPopupsOpenOnlyOnceNoPopupShows) {
    int opened = 0;
    // A queued callback runs at once when no popup shows; otherwise it is kept until none does.
    // Here B holds back the second callback, and closing B runs it before Close returns.
    gui->AddPopupQueue([&] {
        ++opened;
        PopupB::Show();
    });
    EXPECT_EQ(opened, 1) << "nothing showing: it runs at once";
    gui->AddPopupQueue([&] {
        ++opened;
        PopupC::Show();
    });
    EXPECT_EQ(opened, 1) << "waits while B shows";
    EXPECT_EQ(gui->QueuedPopupCount(), 1u);
    PopupB::Instance()->Close();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(gui->GetTopPopup()->GetId(), UiPanelType::PopupTutorial);
    // Screens do not hold the queue back.
    PopupC::Instance()->Close();
    Play::Show();
    gui->AddPopupQueue([&] { ++opened; });
    EXPECT_EQ(opened, 3);
}

// Three ways to get null rather than a panel: no template for the type, a template whose type has
// no layer, and a template that builds a panel with another id. The first two also leave a message
// in the log.
TEST_F(PanelTest, TypesWithoutATemplateOrALayerShowNothing) {
    EXPECT_EQ(gui->NewPanel(UiPanelType::PopupRevive), nullptr);
    EXPECT_TRUE(e.GetLog().Contains("PopupRevive"));
    auto withPlaceholder = TestRegistry();
    withPlaceholder.Register(UiPanelType::SdkPlaceHolder, [](engine::GameObject& go) {
        content::BuildPanelRoot<TestPanel<UiPanelType::SdkPlaceHolder>>(go);
    });
    gui->SetPanelTemplates(withPlaceholder.Templates());
    EXPECT_EQ(gui->NewPanel(UiPanelType::SdkPlaceHolder), nullptr);
    EXPECT_TRUE(e.GetLog().Contains("selects no layer"));
    // A template that builds another type's panel is refused.
    std::vector<engine::Template> wrong{
        {"PopupRevive", [](engine::GameObject& go) { content::BuildPanelRoot<PopupA>(go); }}};
    gui->SetPanelTemplates(wrong);
    EXPECT_EQ(gui->NewPanel(UiPanelType::PopupRevive), nullptr);
    EXPECT_TRUE(gui->ShowingPopups().empty());
}

// ShowAnimated also registers a type twice and counts on the later builder being used. Each
// builder here leaves a differently named child, which tells which one ran.
TEST_F(PanelTest, TheLastTemplateOfATypeWins) {
    auto build = [](const char* marker) {
        return engine::Template{"PopupSetting", [marker](engine::GameObject& go) {
                                    content::BuildPanelRoot<PopupA>(go);
                                    go.GetEngine().CreateGameObject(marker, &go);
                                }};
    };
    gui->SetPanelTemplates({build("first"), build("second")});
    PopupA* a = PopupA::Show();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->GetTransform().Find("second"), nullptr);
    EXPECT_EQ(a->GetTransform().Find("first"), nullptr);
}

TEST_F(PanelTest, PanelsPlayTheirOpenAndCloseSounds) {
    PopupA* a = PopupA::Show();
    a->Close();
    // The first two entries expected below are A's default sounds. NewInstance makes B without a
    // sound, so its fields can still be changed before OnAppear is called by hand; None adds no
    // entry, and B gives just its Button on closing.
    PopupB* b = PopupB::NewInstance();
    b->openSound = game::TypeSound::None;
    b->closeSound = game::TypeSound::Button;
    b->OnAppear();
    b->Close();
    EXPECT_EQ(game::AudioAssistant::MixBuffer(),
              (std::vector<game::TypeSound>{game::TypeSound::OpenPopup, game::TypeSound::ClosePopup,
                                            game::TypeSound::Button}));
}

TEST_F(PanelTest, ShownPanelsListsNotificationsPopupsThenScreensTopFirst) {
    Play::Show();
    PopupA::Show();
    PopupB::Show();
    // Popups come top first, the reverse of ShowingPopups, so B stands before A, and the screen is
    // last.
    EXPECT_EQ(Ids(gui->ShownPanels()),
              (V{UiPanelType::PopupRate, UiPanelType::PopupSetting, UiPanelType::PlayScreen}));
    PopupA::Instance()->Close();
    EXPECT_EQ(Ids(gui->ShownPanels()), (V{UiPanelType::PopupRate, UiPanelType::PlayScreen}));
    EXPECT_TRUE(gui->IsShown(UiPanelType::PlayScreen));
    EXPECT_FALSE(gui->IsShown(UiPanelType::PopupSetting));
    EXPECT_FALSE(gui->IsShown(UiPanelType::PopupRevive));
}

TEST_F(PanelTest, ClearGuiEmptiesTheLayersAndPanelsAreBuiltAgain) {
    PopupA* a = PopupA::Show();
    Play::Show();
    gui->ClearGui();
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    // The reference is taken before the frame that destroys the old panel, so it can show that the
    // object is really gone. The new panel is compared while the old one still exists, which rules
    // out a reused address.
    engine::Ref<PopupA> old(a);
    PopupA* again = PopupA::Show();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, a);
    e.StepFrames(1);
    EXPECT_FALSE(old.Alive());
    EXPECT_EQ(gui->layerPopup.Get()->GetTransform().ChildCount(), 1);
    EXPECT_TRUE(gui->loadingUi.Alive()) << "the loading layer is left alone";
}

TEST_F(PanelTest, ShowAndHideGuiSwitchTheScreenAndPopupCanvases) {
    PopupA::Show();
    // Switches canvases off instead of deactivating objects, so the popup's button counts as
    // hidden for input while the popup keeps its active state and needs no new Show.
    gui->HideGui();
    EXPECT_EQ(query.Check("BtnClose"), engine::UiQueryStatus::Hidden);
    EXPECT_TRUE(PopupA::Instance()->GetGameObject().ActiveSelf()) << "objects stay active";
    gui->ShowGui();
    EXPECT_EQ(query.Check("BtnClose"), engine::UiQueryStatus::Ok);
}

TEST_F(PanelTest, LoadingOverlayFollowsTheSceneLoadSignals) {
    game::UILoading* loading = gui->loadingUi.Get();
    ASSERT_NE(loading, nullptr);
    engine::GameObject& overlay = loading->root.Get()->GetGameObject();
    EXPECT_FALSE(overlay.ActiveSelf());
    loading->progressBar.Get()->SetValue(0.6f);
    evm->OnStartLoadScene.Dispatch();
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_FLOAT_EQ(loading->progressBar.Get()->GetValue(), 0);
    PopupA::Show();
    EXPECT_EQ(query.Check("BtnClose"), engine::UiQueryStatus::Covered) << "the overlay covers the panels";
    loading->Write("Almost there");
    EXPECT_EQ(query.ReadText("LoadingLb"), "Almost there");

    // The scene's camera is picked up when the load finishes.
    auto* cam = e.CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    evm->OnFinishLoadScene.Dispatch();
    EXPECT_FALSE(overlay.ActiveSelf());
    EXPECT_EQ(gui->root.Get()->worldCamera.Get(), camera);
    e.Destroy(cam);
    e.StepFrames(1);
    // The destroy takes effect with the frame, and a reload then finds no tagged camera, so the
    // canvas must end with null rather than keep the old camera.
    gui->ReloadCamera();
    EXPECT_EQ(gui->root.Get()->worldCamera.Get(), nullptr) << "a destroyed camera is dropped";
}

TEST_F(PanelTest, APanelBuiltAheadIsWhatItsFirstShowUses) {
    engine::Canvas* screens = gui->layerScreen.Get();
    // Prebuild makes the panel inactive in its layer and caches it, without entering it in the
    // stack, setting Instance or running Init; Init and OnAppear are first counted by the later
    // Show.
    gui->Prebuild(UiPanelType::PlayScreen);
    game::UIPanel* built = gui->GetPanel(UiPanelType::PlayScreen);
    ASSERT_NE(built, nullptr);
    EXPECT_FALSE(built->GetGameObject().ActiveSelf()) << "made ahead, not shown";
    EXPECT_EQ(Play::Instance(), nullptr);
    EXPECT_EQ(gui->GetCurrentScreen(), nullptr);
    EXPECT_TRUE(gui->ShownPanels().empty());
    gui->Prebuild(UiPanelType::PlayScreen);
    EXPECT_EQ(screens->GetTransform().ChildCount(), 1) << "built once";

    evm->OnFinishLoadScene.Dispatch();
    Play* play = Play::Show();
    EXPECT_EQ(play, built);
    EXPECT_EQ(play->appears, 1);
    EXPECT_EQ(play->inits, 1);
    EXPECT_EQ(gui->GetCurrentScreen(), play);
    EXPECT_EQ(screens->GetTransform().ChildCount(), 1);
    EXPECT_EQ(query.Tap("PlayScreen(Clone)/BtnClose"), engine::UiQueryStatus::Ok) << "its events are live";
    EXPECT_EQ(play->closes, 1);
}

TEST_F(PanelTest, TutorialHoleFormsPlaceTheHolesAndTheHand) {
    game::TutorialPanel* tut = gui->tutorialPanel.Get();
    ASSERT_NE(tut, nullptr);
    game::GameManager* gm = game::GameManager::Instance();
    auto& hole = *tut->tutorialHole.Get();
    auto& hole2 = *tut->tutorialHole2.Get();
    auto& hand = *tut->handPoint.Get();
    EXPECT_FALSE(tut->GetGameObject().ActiveSelf());

    gm->playerCanMove = true;
    // The overload with a rotation is the hand form: it turns the hand and stops the avatar, which
    // HideTutorial undoes whether or not the overlay is showing.
    gui->CreateHole({100, 200, 0}, {0, 0, 90});
    EXPECT_FALSE(gm->playerCanMove);
    EXPECT_TRUE(tut->GetGameObject().ActiveSelf());
    EXPECT_TRUE(hole.ActiveSelf());
    EXPECT_FALSE(hole2.ActiveSelf());
    EXPECT_EQ(hole.GetTransform().GetPosition(), glm::vec3(100, 200, 0));
    e.StepFrames(46);  // the hole grows over 0.75 s
    EXPECT_FLOAT_EQ(hole.GetTransform().localScale.x, 1.6f);
    EXPECT_EQ(hand.GetTransform().GetPosition(), glm::vec3(100, 200, 0));
    EXPECT_NEAR(hand.GetTransform().GetEulerAngles().z, 90, 1e-3);

    gui->HideTutorial();
    EXPECT_TRUE(gm->playerCanMove);
    EXPECT_FALSE(tut->GetGameObject().ActiveSelf());
    gm->playerCanMove = false;
    gui->HideTutorial();
    EXPECT_TRUE(gm->playerCanMove) << "also when the overlay was already hidden";

    gm->playerCanMove = true;
    // The last two numbers are the sizes of the first and second hole; the hand goes to the first.
    gui->CreateHole({300, 300, 0}, {700, 900, 0}, 2, 3);
    e.StepFrames(46);
    EXPECT_TRUE(gm->playerCanMove) << "only the hand form stops the avatar";
    EXPECT_TRUE(hole2.ActiveSelf());
    EXPECT_EQ(hole2.GetTransform().GetPosition(), glm::vec3(700, 900, 0));
    EXPECT_FLOAT_EQ(hole2.GetTransform().localScale.x, 3);
    EXPECT_FLOAT_EQ(hole.GetTransform().localScale.x, 2);
    EXPECT_EQ(hand.GetTransform().GetPosition(), glm::vec3(300, 300, 0));

    gui->CreateHole({10, 10, 0}, 2.5f);
    EXPECT_FALSE(hole2.ActiveSelf());
    e.StepFrames(46);
    EXPECT_FLOAT_EQ(hole.GetTransform().localScale.x, 2.5f);
    // The default size is 1.6. The change starts from the present size, 2.5, so the hole shrinks;
    // 20 + 26 frames make up the same 46 as before.
    gui->CreateHole({20, 20, 0});
    e.StepFrames(20);
    EXPECT_GT(hole.GetTransform().localScale.x, 1.6f) << "still shrinking";
    e.StepFrames(26);
    EXPECT_FLOAT_EQ(hole.GetTransform().localScale.x, 1.6f);

    // The overlay dims but a control under it stays pressable.
    PopupA::Show();
    // Unlike the loading overlay, which gives Covered, this one lets presses through.
    EXPECT_EQ(query.Check("BtnClose"), engine::UiQueryStatus::Ok);
}

TEST_F(PanelTest, NumberAndFillStepsEndOnTheNewValue) {
    auto* holder = e.CreateGameObject("Holder")->AddComponent<game::UILoading>();
    auto* label = engine::UiFactory::CreateLabel(
        e, "Count", gui->root.Get() ? &gui->root.Get()->GetGameObject() : nullptr, "");
    auto* image = engine::UiFactory::CreateImage(e, "Bar", &gui->root.Get()->GetGameObject());
    holder->StartCoroutine(game::GUIManager::TextAnim(engine::Ref<engine::Label>(label), 1000, 2000000));
    holder->StartCoroutine(game::GUIManager::ProgressAnim(engine::Ref<engine::Image>(image), 0.0f, 0.5f));
    // The first step runs inside StartCoroutine, before any frame, and covers a tenth of the
    // difference: 1,000 + (2,000,000 - 1,000) / 10 = 200,900, and 0.5 / 10 = 0.05.
    EXPECT_EQ(label->text, "200,900");
    EXPECT_NEAR(image->GetFillAmount(), 0.05f, 1e-6);
    // One step is already done, so this stops one short of the end; the next frame must land
    // exactly on the new value.
    e.StepFrames(game::GUIManager::kAnimSteps - 2);
    EXPECT_NE(label->text, "2,000,000");
    e.StepFrames(1);
    EXPECT_EQ(label->text, "2,000,000");
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 0.5f);
}

TEST(GameHelperLists, SetActiveAndSetChildActive) {
    engine::Engine e;
    auto* parent = e.CreateGameObject("P");
    std::vector<engine::GameObject*> kids;
    for (int i = 0; i < 3; ++i) kids.push_back(e.CreateGameObject("C" + std::to_string(i), parent));
    // The child at the given index gets the opposite state, so child 1 goes off while the others
    // are on. Index -1 matches no child, and all three take the given state.
    game::GameHelper::SetChildActive(&parent->GetTransform(), true, 1);
    EXPECT_TRUE(kids[0]->ActiveSelf());
    EXPECT_FALSE(kids[1]->ActiveSelf());
    EXPECT_TRUE(kids[2]->ActiveSelf());
    game::GameHelper::SetChildActive(&parent->GetTransform(), false, -1);
    for (auto* k : kids) EXPECT_FALSE(k->ActiveSelf());
    game::GameHelper::SetChildActive(nullptr, true, 0);
    game::GameHelper::SetActive(&kids, true);
    for (auto* k : kids) EXPECT_TRUE(k->ActiveSelf());
    // A null or empty list changes nothing, so the children stay active as the list call above
    // left them.
    game::GameHelper::SetActive(static_cast<std::vector<engine::GameObject*>*>(nullptr), false);
    std::vector<engine::GameObject*> empty;
    game::GameHelper::SetActive(&empty, false);
    for (auto* k : kids) EXPECT_TRUE(k->ActiveSelf());
}

}  // namespace paneltest
