#include "game/services/Toast.h"

#include "game/core/framework/GameConst.h"
#include "game/core/framework/PerRun.h"
#include "game/core/framework/QVDebug.h"
#include "game/hud/PopupNoInternet.h"
#include "game/hud/PopupNotification.h"

namespace game {
namespace {

struct ShownToasts {
    std::vector<std::string> texts;
};

}  // namespace

void Toast::Show(const std::string& message, float duration) {
    PerRun<ShownToasts>().texts.push_back(message);
    QVDebug::Log("Toast (" + std::to_string(static_cast<int>(duration)) + " s): " + message);
    PopupNotification::Show(message, duration);
}

void Toast::ShowNoInternet() {
    PerRun<ShownToasts>().texts.push_back(GameConst::NetworkNotAvailble);
    QVDebug::Log(std::string("No internet popup: ") + GameConst::NetworkNotAvailble);
    PopupNoInternet::Show();
}

const std::vector<std::string>& Toast::Shown() {
    return PerRun<ShownToasts>().texts;
}

}  // namespace game
