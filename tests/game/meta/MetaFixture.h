// A run booted into the hub with its play screen closed, so a popup under test is alone and
// nothing but the popup credits a claim; the engine and the wall clock are stepped by hand.
#pragma once

#include <string>

#include "../hub/HubFixture.h"
#include "sdk/mediation/MediationSandbox.h"

namespace metatest {

class MetaFixture : public hubtest::HubFixture {
protected:
    static engine::DateTime At(int y, int mo, int d, int h = 10, int mi = 0, int s = 0) {
        return engine::DateTime::FromCivil({y, mo, d, h, mi, s, 0}, engine::DateTimeKind::Local);
    }

    void Start(const std::string& save = R"({"user":{"firstRename":true,"totalLv":4}})") {
        ASSERT_NO_FATAL_FAILURE(Boot(save));
        RunUntil([this] { return Scene() == "Gameplay"; }, 20);
        RunUntil([] { return game::PlayScreen::Instance() != nullptr; }, 10);
        if (auto* hud = game::PlayScreen::Instance()) hud->Close();
        engine.StepFrames(60);  // the sandbox loads its ads
        TakeManagers();
        ASSERT_NE(gm, nullptr);
        gm->data.user.lastShowAds = engine::DateTime::MinValue();
    }
    // Whether the ad sandbox was asked to show the placement.
    bool AdShown(const std::string& placement) {
        for (auto& call : sdk::MediationSandbox::Of(engine).Calls().Calls())
            if (call.detail.find(placement) != std::string::npos) return true;
        return false;
    }
};

}  // namespace metatest
