// Base of every screen and popup: how a panel appears, disappears and closes.
//
// Panels never create one another: a concrete panel's static Show asks the panel manager for its
// panel (see TypedPanel), then runs OnAppear.
#pragma once

#include "engine/ui/Canvas.h"
#include "game/core/config/TypeSound.h"
#include "game/core/framework/QVBehaviour.h"
#include "game/core/ui/UiPanelType.h"

namespace game {

class GUIManager;
class PanelAnim;

class UIPanel : public QVBehaviour {
public:
    engine::Ref<GUIManager> gui;
    // While set, OnAppear and Show skip the appearance; OnDisappear clears it.
    bool isInited = false;
    engine::Ref<engine::Canvas> root;  // the panel's own canvas
    TypeSound openSound = TypeSound::OpenPopup;
    TypeSound closeSound = TypeSound::ClosePopup;
    engine::Ref<PanelAnim> panelAnimator;  // optional in and out animation

    virtual UiPanelType GetId() const { return UiPanelType::None; }
    // In-animation, listeners, open sound.
    virtual void OnAppear();
    // Out-animation, listeners removed, close sound; clears isInited.
    virtual void OnDisappear();
    // Disappears, hides (now, or when its out-animation ends), leaves the manager's lists and
    // lets a queued popup open.
    virtual void Close();
    virtual void Hide();
    virtual void RegisterEvent() {}
    virtual void UnregisterEvent() {}

    // Fades every image and label under obj to alpha over duration seconds of real time; and
    // stops those fades.
    static void DoFadeBG(engine::GameObject& obj, float alpha, float duration);
    static void KillBG(engine::GameObject& obj);

protected:
    void Awake() override;
};

}  // namespace game
