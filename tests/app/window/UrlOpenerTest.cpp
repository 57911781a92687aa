#ifdef REHEARSAL_HAS_WINDOW
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/window/UrlOpener.h"

namespace fs = std::filesystem;

namespace {

// A stand-in for xdg-open that writes how many arguments it got, and the first, to a file.
struct UrlOpenerTest : ::testing::Test {
    fs::path dir =
        fs::temp_directory_path() / ("rehearsal-url-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path script = dir / "fake-opener";
    fs::path out = dir / "args.txt";
    fs::path marker = dir / "pwned";

    void SetUp() override {
        fs::create_directories(dir);
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << "'\n";
        fs::permissions(script, fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Recorded() {
        std::ifstream in(out);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(UrlOpenerTest, AnAddressReachesTheHandlerAsOneUntouchedArgument) {
    app::UrlOpener opener(script.string());
    const std::string url = "https://example.com/a?b=1&c=$(touch${IFS}" + marker.string() + ");'x'|`id`>x";
    std::string error;
    ASSERT_TRUE(opener.Open(url, &error)) << error;
    opener.WaitAll();
    EXPECT_EQ(Recorded(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(marker));  // no shell ever ran the address
    EXPECT_EQ(opener.Running(), 0u);
}

TEST_F(UrlOpenerTest, AnythingButAWebAddressIsRefusedWithoutStartingAnything) {
    app::UrlOpener opener(script.string());
    for (const std::string bad :
         {"file:///etc/passwd", "javascript:alert(1)", "-help", "https://a b", "http://x\n-y", ""}) {
        std::string error;
        EXPECT_FALSE(opener.Open(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(opener.Running(), 0u);
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(UrlOpenerTest, AMissingHandlerIsAnErrorNotACrash) {
    app::UrlOpener opener((dir / "no-such-program").string());
    std::string error;
    EXPECT_FALSE(opener.Open("https://example.com", &error));
    EXPECT_NE(error.find("no-such-program"), std::string::npos);
    EXPECT_EQ(opener.Running(), 0u);
}

}  // namespace
#endif
