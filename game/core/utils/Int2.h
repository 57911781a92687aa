// A pair of 32-bit integers, used by the configuration for integer ranges.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace game {

struct Int2 {
    int32_t x = 0;
    int32_t y = 0;

    Int2() = default;
    Int2(int32_t x, int32_t y) : x(x), y(y) {}

    bool operator==(const Int2&) const = default;
};

// Stored as {"x":..,"y":..}; a missing member reads as 0.
void to_json(nlohmann::json& j, const Int2& v);
void from_json(const nlohmann::json& j, Int2& v);

}  // namespace game
