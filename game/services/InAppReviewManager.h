// Asks the store's review service for a review flow when the rate popup opens, and launches it when
// the player gives a good rating. A ticket serves one launch.
#pragma once

#include <optional>

#include "engine/core/Routine.h"
#include "game/core/framework/Singleton.h"
#include "sdk/review/ReviewSdk.h"

namespace game {

class InAppReviewManager : public Singleton<InAppReviewManager> {
public:
    void Request();
    void LaunchReviewFlow();

    bool IsRequested() const { return _isRequested; }
    bool IsRequestCompleted() const { return _isRequestCompleted; }
    bool HasTicket() const { return _playReviewInfo.has_value(); }

private:
    engine::Routine Launch();

    std::optional<sdk::ReviewTicket> _playReviewInfo;
    bool _isRequested = false;
    bool _isRequestCompleted = false;
    uint64_t _request = 0;  // answers to an older request are dropped
};

}  // namespace game
