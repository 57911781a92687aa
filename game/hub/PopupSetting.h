// The settings popup: sound, music and vibration toggles, each shown by an on and an off image.
// A toggle saves at once and tells the audio and haptics to re-read the settings.
#pragma once

#include "engine/ui/Button.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class PopupSetting : public TypedPanel<PopupSetting, UiPanelType::PopupSetting> {
public:
    engine::Ref<engine::Button> btnSound, btnMusic, btnVibrate;
    engine::Ref<engine::Button> closeButton, closeBg;
    engine::Ref<engine::GameObject> soundOn, soundOff, musicOn, musicOff, vibrateOn, vibrateOff;

    void SwitchSound();
    void SwitchMusic();
    void SwitchVibrate();

    void RegisterEvent() override;
    void UnregisterEvent() override;

protected:
    void Init() override;

private:
    void ShowStates();
    void Saved();
};

}  // namespace game
