// Names of enumeration values, read from the compiler's function signatures, so texts can be
// turned into values and back (preference keys, lenient parsing of keys).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace game {

class EnumName {
public:
    // The values that have names: scoped enumerations with values in [First, Last].
    static constexpr int First = -16;
    static constexpr int Last = 255;

    // The enumerator's name, or "" for a value outside the range or without a name.
    template <class E>
    static std::string_view Of(E value) {
        static_assert(std::is_enum_v<E>);
        const long long v = static_cast<long long>(value);
        if (v < First || v > Last) return {};
        return Table<E>()[static_cast<size_t>(v - First)];
    }

    template <class E>
    static std::optional<E> Parse(std::string_view text, bool ignoreCase = false) {
        static_assert(std::is_enum_v<E>);
        if (text.empty()) return std::nullopt;
        const auto& table = Table<E>();
        for (size_t i = 0; i < table.size(); ++i)
            if (!table[i].empty() && Equal(table[i], text, ignoreCase))
                return static_cast<E>(static_cast<int>(i) + First);
        return std::nullopt;
    }

private:
    static constexpr size_t Count = static_cast<size_t>(Last - First + 1);

    // GCC spells the argument out: "... [with E = game::Kind; auto V = game::Kind::Sword; ...]",
    // or "(game::Kind)7" when the value has no enumerator.
    template <class E, auto V>
    static constexpr std::string_view Extract() {
        constexpr std::string_view sig = __PRETTY_FUNCTION__;
        constexpr std::string_view key = "auto V = ";
        const size_t start = sig.find(key);
        if (start == std::string_view::npos) return {};
        std::string_view arg = sig.substr(start + key.size());
        arg = arg.substr(0, arg.find_first_of(";]"));
        if (arg.empty() || arg.front() == '(') return {};
        const size_t colon = arg.rfind("::");
        return colon == std::string_view::npos ? arg : arg.substr(colon + 2);
    }

    template <class E, int... I>
    static constexpr std::array<std::string_view, Count> Make(std::integer_sequence<int, I...>) {
        return {Extract<E, static_cast<E>(I + First)>()...};
    }

    template <class E>
    static const std::array<std::string_view, Count>& Table() {
        static constexpr std::array<std::string_view, Count> table =
            Make<E>(std::make_integer_sequence<int, static_cast<int>(Count)>{});
        return table;
    }

    static bool Equal(std::string_view a, std::string_view b, bool ignoreCase) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            char x = a[i], y = b[i];
            if (ignoreCase) {
                if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
                if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
            }
            if (x != y) return false;
        }
        return true;
    }
};

}  // namespace game
