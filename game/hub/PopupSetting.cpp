#include "game/hub/PopupSetting.h"

#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioAssistant.h"
#include "game/core/haptics/QVVibrate.h"
#include "game/core/save/Database.h"

namespace game {
namespace {

void Pair(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off, bool isOn) {
    if (auto* g = on.Get()) g->SetActive(isOn);
    if (auto* g = off.Get()) g->SetActive(!isOn);
}

}  // namespace

void PopupSetting::Init() {
    ShowStates();
}

void PopupSetting::ShowStates() {
    auto* gm = Gm();
    if (!gm) return;
    const auto& s = gm->data.setting;
    Pair(soundOn, soundOff, s.soundVolume > 0);
    Pair(musicOn, musicOff, s.musicVolume > 0);
    Pair(vibrateOn, vibrateOff, s.haptic);
}

void PopupSetting::Saved() {
    ShowStates();
    Database::SaveData();
    if (auto* evm = Evm()) evm->OnUpdateSetting.Dispatch();
    AudioAssistant::Shot(TypeSound::Button);
}

void PopupSetting::SwitchSound() {
    if (auto* gm = Gm()) {
        float& v = gm->data.setting.soundVolume;
        v = v > 0 ? 0.0f : 1.0f;
        Saved();
    }
}

void PopupSetting::SwitchMusic() {
    if (auto* gm = Gm()) {
        float& v = gm->data.setting.musicVolume;
        v = v > 0 ? 0.0f : 1.0f;
        Saved();
    }
}

void PopupSetting::SwitchVibrate() {
    if (auto* gm = Gm()) {
        gm->data.setting.haptic = !gm->data.setting.haptic;
        // Plays only while haptics are on, so only when switching them on.
        QVVibrate::Haptic(QvHapticTypes::RigidImpact);
        Saved();
    }
}

void PopupSetting::RegisterEvent() {
    if (auto* b = btnSound.Get()) b->onClick.AddListener(this, &PopupSetting::SwitchSound);
    if (auto* b = btnMusic.Get()) b->onClick.AddListener(this, &PopupSetting::SwitchMusic);
    if (auto* b = btnVibrate.Get()) b->onClick.AddListener(this, &PopupSetting::SwitchVibrate);
    for (auto* b : {closeButton.Get(), closeBg.Get()})
        if (b) b->onClick.AddListener<UIPanel>(this, &UIPanel::Close);
}

void PopupSetting::UnregisterEvent() {
    if (auto* b = btnSound.Get()) b->onClick.RemoveListener(this, &PopupSetting::SwitchSound);
    if (auto* b = btnMusic.Get()) b->onClick.RemoveListener(this, &PopupSetting::SwitchMusic);
    if (auto* b = btnVibrate.Get()) b->onClick.RemoveListener(this, &PopupSetting::SwitchVibrate);
    for (auto* b : {closeButton.Get(), closeBg.Get()})
        if (b) b->onClick.RemoveListener<UIPanel>(this, &UIPanel::Close);
}

}  // namespace game
