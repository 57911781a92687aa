// Builds the interstitial notice: a dimmed backdrop and a small card with the countdown text
// inside a draining ring, and the gem the watching reward flies from.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupInterAdsNotif(engine::GameObject& root);

}  // namespace content
