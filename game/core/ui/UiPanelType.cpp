#include "game/core/ui/UiPanelType.h"

namespace game {

std::string ToString(UiPanelType type) {
    std::string_view name = NameOf(type);
    return name.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(name);
}

std::optional<UiPanelType> ParseUiPanelType(const std::string& name) {
    return ParseEnum<UiPanelType>(name);
}

}  // namespace game
