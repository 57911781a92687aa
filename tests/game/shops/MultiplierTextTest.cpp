#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "game/hub/EquipmentShop.h"

namespace {

// A locale that writes "1,5", as many phones do.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

}  // namespace

TEST(MultiplierText, GeneralFormatWithPointWhateverTheLocale) {
    std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    struct Case {
        float value;
        const char* text;
    } cases[] = {{1.5f, "x1.5"},   {2, "x2"},   {1.15f, "x1.15"},      {2.1f, "x2.1"},
                 {1.75f, "x1.75"}, {10, "x10"}, {1234567, "x1234567"}, {0.5f, "x0.5"}};
    for (auto& c : cases) EXPECT_EQ(game::MultiplierText(c.value), c.text) << c.value;
    std::locale::global(before);
}
