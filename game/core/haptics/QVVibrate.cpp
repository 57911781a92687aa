#include "game/core/haptics/QVVibrate.h"

#include "game/core/GameManager.h"
#include "game/core/framework/PerRun.h"

namespace game {

namespace {
// Per run, so tests and runs never share a device or a setting.
struct VibrateState {
    std::shared_ptr<sdk::IHaptics> haptics;
    std::function<bool()> isOn;
};

VibrateState* State() {
    return &PerRun<VibrateState>();
}
}  // namespace

void QVVibrate::SetHaptics(std::shared_ptr<sdk::IHaptics> haptics) {
    if (auto* s = State()) s->haptics = std::move(haptics);
}

void QVVibrate::SetHaptics(sdk::IHaptics& haptics) {
    // Not owned: the engine keeps it for as long as the run's state that points to it.
    State()->haptics = std::shared_ptr<sdk::IHaptics>(std::shared_ptr<void>(), &haptics);
}

sdk::IHaptics* QVVibrate::Haptics() {
    auto* s = State();
    return s ? s->haptics.get() : nullptr;
}

void QVVibrate::SetSettingReader(std::function<bool()> isOn) {
    if (auto* s = State()) s->isOn = std::move(isOn);
}

bool QVVibrate::IsHapticOn() {
    auto* s = State();
    if (!s) return false;
    if (s->isOn) return s->isOn();
    // The player's setting; on until a save says otherwise.
    auto* gm = GameManager::Existing();
    return gm ? gm->data.setting.haptic : true;
}

sdk::HapticKind QVVibrate::ToKind(QvHapticTypes type) {
    switch (type) {
        case QvHapticTypes::Selection:
            return sdk::HapticKind::Selection;
        case QvHapticTypes::Success:
            return sdk::HapticKind::Success;
        case QvHapticTypes::Warning:
            return sdk::HapticKind::Warning;
        case QvHapticTypes::Failure:
            return sdk::HapticKind::Failure;
        case QvHapticTypes::LightImpact:
            return sdk::HapticKind::LightImpact;
        case QvHapticTypes::MediumImpact:
            return sdk::HapticKind::MediumImpact;
        case QvHapticTypes::HeavyImpact:
            return sdk::HapticKind::HeavyImpact;
        case QvHapticTypes::RigidImpact:
            return sdk::HapticKind::RigidImpact;
        case QvHapticTypes::SoftImpact:
            return sdk::HapticKind::SoftImpact;
        case QvHapticTypes::None:
            return sdk::HapticKind::None;
    }
    return sdk::HapticKind::None;
}

void QVVibrate::Haptic(QvHapticTypes type) {
    if (!IsHapticOn()) return;
    if (sdk::IHaptics* h = Haptics()) h->Play(ToKind(type));
}

}  // namespace game
