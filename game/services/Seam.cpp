#include "game/services/Seam.h"

#include "game/core/GameManager.h"
#include "game/core/framework/GameConst.h"
#include "game/core/framework/QVDebug.h"
#include "game/core/save/Database.h"
#include "game/core/ui/GUIManager.h"
#include "game/core/ui/UILoading.h"
#include "game/services/PerRun.h"
#include "game/services/RemoteConfigManager.h"

namespace game {
namespace {

struct SeamState {
    bool interShowing = false;
    Seam::LoadingBar bar;
    std::vector<std::string> toasts;
};

SeamState& S() {
    return PerRun<SeamState>();
}

}  // namespace

GameData* Seam::Data() {
    auto* gm = GameManager::Existing();
    return gm ? &gm->data : nullptr;
}

bool& Seam::InterShowing() {
    auto* gm = GameManager::Existing();
    return gm ? gm->interShowing : S().interShowing;
}

QVGameSetting& Seam::GameSetting() {
    auto* gm = GameManager::Existing();
    return gm ? gm->gameSetting : QVGameSetting::ForRun();
}

void Seam::LoadingProgress(float progress, float speed) {
    auto& bar = S().bar;
    bar.target = progress;
    bar.speed = speed;
    ++bar.calls;
    if (auto* gui = GUIManager::Existing())
        if (auto* loading = gui->loadingUi.Get()) loading->Progress(progress, speed);
}

const Seam::LoadingBar& Seam::Bar() {
    return S().bar;
}

void Seam::ShowNotification(const std::string& message, float duration) {
    S().toasts.push_back(message);
    QVDebug::Log("Toast (" + std::to_string(static_cast<int>(duration)) + " s): " + message);
}

void Seam::ShowNoInternet() {
    S().toasts.push_back(GameConst::NetworkNotAvailble);
    QVDebug::Log(std::string("No internet popup: ") + GameConst::NetworkNotAvailble);
}

const std::vector<std::string>& Seam::Toasts() {
    return S().toasts;
}

}  // namespace game
