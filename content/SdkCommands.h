// The runner's hooks into the SDK sandboxes: `sdk ...` script commands, `print events` and
// `print notifications`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace content {

// words: the whole command, starting with "sdk". Returns false with a message for a command it does
// not know or cannot parse.
bool RunSdkCommand(engine::Engine& engine, const std::vector<std::string>& words, std::string& error);
// The analytics events delivered since the previous call, one line each: the name, then key=value
// pairs in order.
std::vector<std::string> TakeAnalyticsEventLines(engine::Engine& engine);
// The pending local notifications in id order, one line each: the type, the id and the local fire
// time as YYYY-MM-DDTHH:MM:SS.
std::vector<std::string> PendingNotificationLines(engine::Engine& engine);

}  // namespace content
