// The templates of the UI-kit demonstration's three popups.
#pragma once

#include "engine/core/Engine.h"

namespace content {

void BuildDemoPopup(engine::GameObject& go);
void BuildDemoBottomPopup(engine::GameObject& go);
void BuildDemoSidePopup(engine::GameObject& go);

}  // namespace content
