#include <gtest/gtest.h>

#include "engine/core/Platform.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(Platform, OnlyWebAddressesAreOpened) {
    Platform p;
    std::vector<std::string> opened;
    p.SetUrlOpener([&](const std::string& u) { opened.push_back(u); });
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {{"https://example.com/privacy", true},
                 {"HTTP://example.com", true},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"https://a.com/x y", false},
                 {"https://a.com/$(rm -rf ~)\n", false},
                 {"", false}};
    for (auto& c : cases) EXPECT_EQ(p.OpenURL(c.url), c.ok) << c.url;
    EXPECT_EQ(opened.size(), 2u);
}

TEST(RandomSource, SameSeedSameSequenceAndRangesHold) {
    Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(0, 10);
        EXPECT_EQ(x, b.Range(0, 10));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 10);
        differs |= x != c.Range(0, 10);
        float f = a.Range(2.0f, 3.0f);
        b.Range(2.0f, 3.0f);
        c.Range(2.0f, 3.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 3.0f);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.Range(5, 5), 5);
}
