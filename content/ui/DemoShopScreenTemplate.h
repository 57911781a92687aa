// The template of the UI-kit demonstration's shop screen with its three tabs.
#pragma once

#include "engine/core/Engine.h"

namespace content {

void BuildScreenDemoShop(engine::GameObject& go);

}  // namespace content
