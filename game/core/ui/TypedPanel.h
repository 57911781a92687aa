// The pattern every concrete panel follows: a per-run Instance, a static Show, its own id, and an
// Init run after the base appearance.
//
//   class PopupRate : public TypedPanel<PopupRate, UiPanelType::PopupRate> {
//   protected:
//       void Init() override { ... }
//   };
//   PopupRate::Show();
//
// A Show with arguments is written as: auto* p = NewInstance(); if (p && p->AppearBase()) p->Init(args);
#pragma once

#include "engine/core/Engine.h"
#include "game/core/framework/PerRun.h"
#include "game/core/ui/GUIManager.h"
#include "game/core/ui/UIPanel.h"

namespace game {

template <class T, UiPanelType Id>
class TypedPanel : public UIPanel {
public:
    static constexpr UiPanelType kId = Id;

    // The shown panel of this kind, or nothing.
    static T* Instance() {
        auto* s = Slot();
        return s ? s->instance.Get() : nullptr;
    }
    // Asks the manager for the panel, keeps it as Instance and runs its appearance.
    static T* Show() {
        T* panel = NewInstance();
        if (panel) panel->OnAppear();
        return panel;
    }
    // The manager's panel of this kind, made Instance, without the appearance.
    static T* NewInstance() {
        GUIManager* g = GUIManager::Instance();
        T* panel = g ? dynamic_cast<T*>(g->NewPanel(Id)) : nullptr;
        SetInstance(panel);
        return panel;
    }

    UiPanelType GetId() const override { return Id; }

    void OnAppear() override {
        if (AppearBase()) Init();
    }
    void OnDisappear() override {
        UIPanel::OnDisappear();
        SetInstance(nullptr);
    }

    // The base appearance unless isInited is set; whether it ran. Instance is set here too, so a
    // panel the manager re-shows (going back to a screen) is reachable again.
    bool AppearBase() {
        if (isInited) return false;
        SetInstance(static_cast<T*>(this));
        UIPanel::OnAppear();
        return true;
    }

protected:
    virtual void Init() {}

    static void SetInstance(T* panel) {
        if (auto* s = Slot()) s->instance = engine::Ref<T>(panel);
    }

private:
    struct InstanceSlot {
        engine::Ref<T> instance;
    };
    static InstanceSlot* Slot() { return &PerRun<InstanceSlot>(); }
};

}  // namespace game
