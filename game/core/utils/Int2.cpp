#include "game/core/utils/Int2.h"

#include <nlohmann/json.hpp>

namespace game {

void to_json(nlohmann::json& j, const Int2& v) {
    j = nlohmann::json{{"x", v.x}, {"y", v.y}};
}

void from_json(const nlohmann::json& j, Int2& v) {
    v.x = j.value("x", 0);
    v.y = j.value("y", 0);
}

}  // namespace game
