#include "game/services/MobileAdsManager.h"

#include "game/core/framework/PerRun.h"
#include "game/core/framework/QVDebug.h"

namespace game {

MobileAdsManager::Statics& MobileAdsManager::Static() {
    return PerRun<Statics>();
}

void MobileAdsManager::Init(std::function<void()> onInitSdk) {
    _onInitSdk = std::move(onInitSdk);
    QVDebug::Log("Consent step: no consent form in this build, going on");
    engine::Ref<MobileAdsManager> self(this);
    GetEngine().MainThread().Post([self] {
        if (auto* m = self.Get()) {
            auto done = m->_onInitSdk;
            if (done) done();
        }
    });
}

}  // namespace game
