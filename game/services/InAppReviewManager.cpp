#include "game/services/InAppReviewManager.h"

#include <memory>

#include "game/core/framework/QVDebug.h"

namespace game {

void InAppReviewManager::Request() {
    _playReviewInfo.reset();
    _isRequested = true;
    _isRequestCompleted = false;
    const uint64_t request = ++_request;
    engine::Ref<InAppReviewManager> self(this);
    sdk::ReviewSdk::Of(GetEngine())
        .RequestReviewFlow(
            [self, request](sdk::ReviewErrorCode code, std::optional<sdk::ReviewTicket> ticket) {
                auto* m = self.Get();
                if (!m || m->_request != request) return;
                m->_isRequestCompleted = true;
                if (code != sdk::ReviewErrorCode::NoError) {
                    QVDebug::LogWarning(std::string("Request Fail: ") + sdk::ReviewErrorCodeName(code));
                    return;
                }
                m->_playReviewInfo = ticket;
            });
}

void InAppReviewManager::LaunchReviewFlow() {
    if (_isRequested) StartCoroutine(Launch());
}

engine::Routine InAppReviewManager::Launch() {
    while (!_isRequestCompleted) co_await engine::WaitForNextFrame{};
    if (!_playReviewInfo) co_return;
    const sdk::ReviewTicket ticket = *_playReviewInfo;
    _playReviewInfo.reset();  // used once
    // Shared with the answer, which may come after this routine was stopped.
    auto result = std::make_shared<std::optional<sdk::ReviewErrorCode>>();
    sdk::ReviewSdk::Of(GetEngine()).LaunchReviewFlow(ticket, [result](sdk::ReviewErrorCode code) {
        *result = code;
    });
    while (!result->has_value()) co_await engine::WaitForNextFrame{};
    if (**result != sdk::ReviewErrorCode::NoError)
        QVDebug::LogWarning(std::string("Request Fail: ") + sdk::ReviewErrorCodeName(**result));
}

}  // namespace game
