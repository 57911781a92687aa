#include "game/core/ui/UiPanelType.h"

#include "game/core/utils/EnumName.h"

namespace game {

std::string ToString(UiPanelType type) {
    std::string_view name = EnumName::Of(type);
    return name.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(name);
}

std::optional<UiPanelType> ParseUiPanelType(const std::string& name) {
    return EnumName::Parse<UiPanelType>(name);
}

}  // namespace game
