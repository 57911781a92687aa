#include "game/hub/PopupRate.h"

#include "game/core/GameManager.h"
#include "game/core/analytics/AnalyticEvent.h"
#include "game/core/analytics/AnalyticManager.h"
#include "game/core/analytics/AnalyticParam.h"
#include "game/core/framework/GameConst.h"
#include "game/core/save/Database.h"
#include "game/hud/PopupNotification.h"
#include "game/services/InAppReviewManager.h"

namespace game {

void PopupRate::Init() {
    if (auto* review = InAppReviewManager::Existing()) review->Request();
}

void PopupRate::GoodRate() {
    Database::SaveData();
    AnalyticManager::LogEvent(AnalyticEvent::rateAction, AnalyticParam::value, "Good");
    if (auto* review = InAppReviewManager::Existing()) review->LaunchReviewFlow();
    Close();
}

void PopupRate::BadRate() {
    AnalyticManager::LogEvent(AnalyticEvent::rateAction, AnalyticParam::value, "Bad");
    PopupNotification::Show(GameConst::FeedbackThanks, kThanksSeconds);
    Close();
}

void PopupRate::Close() {
    TypedPanel::Close();
    if (auto* gm = Gm()) gm->data.user.rated = true;
}

void PopupRate::RegisterEvent() {
    if (auto* b = btnGood.Get()) b->onClick.AddListener(this, &PopupRate::GoodRate);
    if (auto* b = btnBad.Get()) b->onClick.AddListener(this, &PopupRate::BadRate);
}

void PopupRate::UnregisterEvent() {
    if (auto* b = btnGood.Get()) b->onClick.RemoveListener(this, &PopupRate::GoodRate);
    if (auto* b = btnBad.Get()) b->onClick.RemoveListener(this, &PopupRate::BadRate);
}

}  // namespace game
