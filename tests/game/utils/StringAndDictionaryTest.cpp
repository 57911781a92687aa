#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/config/EnumNames.h"
#include "game/core/utils/ReadOnlyDictionary.h"
#include "game/core/utils/StringExtensions.h"

namespace {

using game::StringExtensions;

enum class Weapon { None = -1, Sword = 0, Axe = 1, BigHammer = 7, Last = 255 };
enum class Sparse : unsigned char { None = 0, Far = 200 };

}  // namespace

template <>
struct game::EnumNames<Weapon> {
    static constexpr std::array<std::pair<Weapon, std::string_view>, 5> entries{{
        {Weapon::None, "None"},
        {Weapon::Sword, "Sword"},
        {Weapon::Axe, "Axe"},
        {Weapon::BigHammer, "BigHammer"},
        {Weapon::Last, "Last"},
    }};
};
template <>
struct game::EnumNames<Sparse> {
    static constexpr std::array<std::pair<Sparse, std::string_view>, 2> entries{{
        {Sparse::None, "None"},
        {Sparse::Far, "Far"},
    }};
};

namespace {

TEST(StringExtensionsKeys, PrefixAndContentSplitAtTheFirstUnderscore) {
    struct Case {
        const char* value;
        const char* prefix;
        const char* content;
    };
    for (const auto& c : std::vector<Case>{{"coin_100", "coin", "100"},
                                           {"a_b_c", "a", "b_c"},
                                           {"plain", "", ""},
                                           {"", "", ""},
                                           {"_lead", "", "lead"},
                                           {"trail_", "trail", ""}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(StringExtensions::GetPrefix(c.value), c.prefix);
        EXPECT_EQ(StringExtensions::GetContent(c.value), c.content);
    }
}

TEST(StringExtensionsEnums, ParsesNamesWithoutCaseAndFallsBackToNone) {
    struct Case {
        const char* text;
        Weapon value;
    };
    for (const auto& c : std::vector<Case>{{"Sword", Weapon::Sword},
                                           {"axe", Weapon::Axe},
                                           {"BIGHAMMER", Weapon::BigHammer},
                                           {"Last", Weapon::Last},
                                           {"None", Weapon::None},
                                           {"Spear", Weapon::None},
                                           {"1", Weapon::None},
                                           {"Sword ", Weapon::None},
                                           {"", Weapon::None}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringExtensions::ToEnum<Weapon>(c.text), c.value);
        EXPECT_EQ(StringExtensions::IsEnum<Weapon>(c.text), c.value != Weapon::None);
    }
    EXPECT_EQ(StringExtensions::ToEnum<Sparse>("far"), Sparse::Far);
}

TEST(EnumNames, NamesOfValuesAndGaps) {
    EXPECT_EQ(game::NameOf(Weapon::None), "None");
    EXPECT_EQ(game::NameOf(Weapon::BigHammer), "BigHammer");
    EXPECT_EQ(game::NameOf(Weapon::Last), "Last");
    EXPECT_EQ(game::NameOf(static_cast<Weapon>(3)), "");
    EXPECT_EQ(game::NameOf(static_cast<Weapon>(5000)), "");
    EXPECT_EQ(game::NameOf(Sparse::Far), "Far");
    EXPECT_EQ(game::ParseEnum<Weapon>("axe"), std::nullopt);  // exact unless asked
    EXPECT_EQ(game::ParseEnum<Weapon>("Axe"), Weapon::Axe);
}

using Dict = std::unordered_map<std::string, int>;
using ReadOnly = game::ReadOnlyDictionary<std::string, int>;

TEST(ReadOnlyDictionaryWrites, EveryChangeIsRefusedAndNothingChanges) {
    Dict source = {{"a", 1}, {"b", 2}};
    ReadOnly view(source);
    const std::vector<std::pair<const char*, std::function<void(ReadOnly&)>>> writes = {
        {"Add", [](ReadOnly& d) { d.Add("c", 3); }},
        {"Add pair", [](ReadOnly& d) { d.Add(std::pair<std::string, int>("c", 3)); }},
        {"Remove", [](ReadOnly& d) { d.Remove("a"); }},
        {"Remove pair", [](ReadOnly& d) { d.Remove(std::pair<std::string, int>("a", 1)); }},
        {"Clear", [](ReadOnly& d) { d.Clear(); }},
        {"Set", [](ReadOnly& d) { d.Set("a", 9); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        try {
            write(view);
            FAIL() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "This dictionary is read-only");
        }
    }
    EXPECT_EQ(source, (Dict{{"a", 1}, {"b", 2}}));
    EXPECT_TRUE(view.IsReadOnly());
}

TEST(ReadOnlyDictionaryReads, GoThroughToTheWrappedDictionary) {
    std::map<int, std::string> source = {{1, "one"}, {2, "two"}};
    game::ReadOnlyDictionary<int, std::string, std::map<int, std::string>> view(source);
    EXPECT_EQ(view.Count(), 2);
    EXPECT_TRUE(view.ContainsKey(2));
    EXPECT_FALSE(view.ContainsKey(3));
    std::string value = "unchanged";
    EXPECT_FALSE(view.TryGetValue(3, value));
    EXPECT_EQ(value, "unchanged");
    EXPECT_TRUE(view.TryGetValue(1, value));
    EXPECT_EQ(value, "one");
    EXPECT_EQ(view[2], "two");
    EXPECT_THROW(view[3], std::out_of_range);
    EXPECT_TRUE(view.Contains({1, "one"}));
    EXPECT_FALSE(view.Contains({1, "two"}));
    EXPECT_EQ(view.Keys(), (std::vector<int>{1, 2}));
    EXPECT_EQ(view.Values(), (std::vector<std::string>{"one", "two"}));

    std::vector<std::pair<int, std::string>> array(3);
    view.CopyTo(array, 1);
    EXPECT_EQ(array[1], (std::pair<int, std::string>{1, "one"}));
    EXPECT_EQ(array[2], (std::pair<int, std::string>{2, "two"}));
    EXPECT_THROW(view.CopyTo(array, 2), std::out_of_range);
    EXPECT_THROW(view.CopyTo(array, 9), std::out_of_range);

    source[3] = "three";  // the view follows its dictionary
    EXPECT_EQ(view.Count(), 3);
    int seen = 0;
    for (auto& [k, v] : view) seen += k;
    EXPECT_EQ(seen, 6);
}

}  // namespace
