// A run with the event hub and the panel manager built as scene 1 has them, and test panels
// that count what happens to them.
#pragma once

#include <gtest/gtest.h>

#include "content/ui/GuiManagerBuilder.h"
#include "content/ui/PanelTemplateRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiQuery.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/ui/GUIManager.h"
#include "game/core/ui/TypedPanel.h"

namespace paneltest {

using game::UiPanelType;

// Panel whose overrides count their calls and then pass on to the base class. Each id gives a type
// of its own, so Show and Instance work separately for PopupA, PopupB and the rest.
template <UiPanelType Id>
class TestPanel : public game::TypedPanel<TestPanel<Id>, Id> {
public:
    using Base = game::TypedPanel<TestPanel<Id>, Id>;
    // `inits` grows with each Show, not once per built object.
    int inits = 0, appears = 0, disappears = 0, closes = 0;
    engine::Ref<engine::Button> btnClose;

    void OnAppear() override {
        ++appears;
        Base::OnAppear();
    }
    void OnDisappear() override {
        ++disappears;
        Base::OnDisappear();
    }
    void Close() override {
        ++closes;
        Base::Close();
    }
    void RegisterEvent() override {
        // Empty for panels built without a close button, such as those of ShowAnimated. The
        // listener binds the virtual Close, so a tap also reaches the counting override.
        if (auto* b = btnClose.Get())
            b->onClick.template AddListener<game::UIPanel>(this, &game::UIPanel::Close);
    }
    void UnregisterEvent() override {
        if (auto* b = btnClose.Get())
            b->onClick.template RemoveListener<game::UIPanel>(this, &game::UIPanel::Close);
    }

protected:
    void Init() override { ++inits; }
};

using PopupA = TestPanel<UiPanelType::PopupSetting>;
using PopupB = TestPanel<UiPanelType::PopupRate>;
using PopupC = TestPanel<UiPanelType::PopupTutorial>;
using Play = TestPanel<UiPanelType::PlayScreen>;
using Date = TestPanel<UiPanelType::ScreenDate>;
using Main = TestPanel<UiPanelType::MainScreen>;

template <class T>
void Add(content::PanelTemplateRegistry& r) {
    r.Register(T::kId, [](engine::GameObject& go) {
        auto* p = content::BuildPanelRoot<T>(go);
        auto* close =
            engine::UiFactory::CreateButton(go.GetEngine(), "BtnClose", &go, {100, 100}, {400, 800});
        p->btnClose = engine::Ref<engine::Button>(close);
    });
}

// Templates for three popups and three screens; other ids such as PopupRevive have none, which
// some tests rely on.
inline content::PanelTemplateRegistry TestRegistry() {
    content::PanelTemplateRegistry r;
    Add<PopupA>(r);
    Add<PopupB>(r);
    Add<PopupC>(r);
    Add<Play>(r);
    Add<Date>(r);
    Add<Main>(r);
    return r;
}

class PanelTest : public ::testing::Test {
protected:
    // Declaration order matters: the engine comes first because the members below are made in it,
    // and the event hub exists before the manager.
    engine::Engine e;
    game::EventGlobalManager* evm =
        e.CreateGameObject("EventGlobalManager")->AddComponent<game::EventGlobalManager>();
    game::GUIManager* gui = content::GuiManagerBuilder::Build(e, TestRegistry());
    engine::UiQuery query{e};

    // Runs after the member initialisers, so Init finds the hub and the built manager in place.
    PanelTest() { gui->Init(); }

    std::vector<UiPanelType> Ids(const std::vector<game::UIPanel*>& panels) {
        std::vector<UiPanelType> out;
        for (auto* p : panels) out.push_back(p->GetId());
        return out;
    }
};

}  // namespace paneltest
