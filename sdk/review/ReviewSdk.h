// The store's in-app review service as the game calls it: ask for a review flow, then launch it
// with the ticket it gave. Answers arrive on a later frame, through the engine's main-thread queue.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {
class Engine;
}

namespace sdk {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };

const char* ReviewErrorCodeName(ReviewErrorCode code);

// A review-flow ticket, usable once.
using ReviewTicket = int64_t;

class ReviewSdk {
public:
    virtual ~ReviewSdk() = default;

    virtual void RequestReviewFlow(
        std::function<void(ReviewErrorCode, std::optional<ReviewTicket>)> done) = 0;
    virtual void LaunchReviewFlow(ReviewTicket ticket, std::function<void(ReviewErrorCode)> done) = 0;

    // The implementation of this build: the sandbox.
    static ReviewSdk& Of(engine::Engine& engine);
};

}  // namespace sdk
