// Text helpers for "prefix_content" keys and lenient enumeration parsing.
#pragma once

#include <string>
#include <string_view>

#include "game/core/config/EnumNames.h"

namespace game {

class StringExtensions {
public:
    // The text before the first "_", or "" when there is none.
    static std::string GetPrefix(const std::string& value);
    // The text after the first "_", or "" when there is none.
    static std::string GetContent(const std::string& value);

    // The value of E with that name, ignoring case; E::None when no value has it.
    template <class E>
    static E ToEnum(std::string_view value) {
        auto parsed = ParseEnum<E>(value, true);
        return parsed ? *parsed : E::None;
    }
    template <class E>
    static bool IsEnum(std::string_view value) {
        return ToEnum<E>(value) != E::None;
    }
};

}  // namespace game
