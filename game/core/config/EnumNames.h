// Name tables of the game's enumerations: the text of a value and the value of a text, for
// configuration files, preference keys and log lines.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

namespace game {

// Specialised beside each enumeration with `entries`, every value and its name in declaration order.
template <class E>
struct EnumNames;

template <class E>
std::string_view NameOf(E value) {
    for (const auto& [v, name] : EnumNames<E>::entries)
        if (v == value) return name;
    return {};
}

template <class E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
    auto same = [&](std::string_view name) {
        if (!ignoreCase) return name == text;
        return name.size() == text.size() &&
               std::equal(name.begin(), name.end(), text.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (const auto& [v, name] : EnumNames<E>::entries)
        if (same(name)) return v;
    return std::nullopt;
}

}  // namespace game
