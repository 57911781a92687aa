// Builds the gem offer popup: the gems on offer and the button that earns them with an ad.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

void BuildPopupOfferReward(engine::GameObject& root);

}  // namespace content
