/*
 * Checks how names are picked, ranked, looked up, parsed and loaded through the static functions
 * of Utils. The calls come in two forms: one is handed a list and a generator, so a test controls
 * both inputs, and the other works on a current list that belongs to the running engine. Tests of
 * the second form therefore build an engine first and then set a list, or a source that yields its
 * JSON text, before asking for names. The later tests follow that text from the source through
 * parsing to the kept list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "SeededEngine.h"
#include "engine/core/Engine.h"
#include "game/core/utils/Utils.h"

namespace {

using game::Utils;

Utils::NamesList Names(std::vector<std::string> names) {
    return Utils::NamesList{std::move(names)};
}

// Must stay in alphabetical order and without repeats: sorted picks are compared with it directly,
// distinctness is judged by counting, and the rank cases rely on Ann being index 0 and Eve index
// 4.
const std::vector<std::string> kFive = {"Ann", "Bo", "Cid", "Dee", "Eve"};

TEST(UtilsNames, AskingForTooManyNamesThrowsWithItsMessage) {
    engine::Random rng(3);
    struct Case {
        std::vector<std::string> names;
        int count;
    };
    // The pairs sit on both sides of the edge: an empty list asked for one name, and five names
    // asked for six, which is one too many, as well as for a count far beyond the list.
    for (const auto& c : std::vector<Case>{{{}, 1}, {{"Ann"}, 2}, {kFive, 6}, {kFive, 1000}}) {
        SCOPED_TRACE(c.count);
        try {
            Utils::GetRandomNames(Names(c.names), c.count, rng);
            // Reached only if nothing was thrown. FAIL returns from the test, so the remaining
            // cases are then not tried.
            FAIL() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Asking for more random names than there actually are!");
        }
    }
}

TEST(UtilsNames, PicksAreDistinctAndExactCountReturnsEveryName) {
    engine::Random rng(11);
    for (int count = 0; count <= 5; ++count) {
        SCOPED_TRACE(count);
        auto picked = Utils::GetRandomNames(Names(kFive), count, rng);
        ASSERT_EQ(picked.size(), static_cast<size_t>(count));
        // A set drops repeats, so equal sizes mean no name was picked twice. This works only
        // because kFive has no repeats itself.
        std::set<std::string> unique(picked.begin(), picked.end());
        EXPECT_EQ(unique.size(), picked.size());
        for (auto& n : picked) EXPECT_NE(std::find(kFive.begin(), kFive.end(), n), kFive.end());
    }
    // With as many names as asked for, every name comes back, in some order that is not always the list's.
    bool reordered = false;
    // A single shuffle may happen to give the list's own order, so twenty are drawn and one that
    // differs is enough. The seed is fixed, which keeps the draws the same between runs.
    for (int i = 0; i < 20; ++i) {
        auto all = Utils::GetRandomNames(Names(kFive), 5, rng);
        auto sorted = all;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, kFive);
        reordered |= all != kFive;
    }
    EXPECT_TRUE(reordered);
    // Duplicate entries in the list are separate entries.
    EXPECT_EQ(Utils::GetRandomNames(Names({"Ann", "Ann"}), 2, rng), (std::vector<std::string>{"Ann", "Ann"}));
    // A negative count is not an error: it gives an empty result, while a count above the list
    // size throws.
    EXPECT_TRUE(Utils::GetRandomNames(Names(kFive), -3, rng).empty());
}

TEST(UtilsNames, SameSeedSamePicks) {
    // Builds a new engine for the seed, so a run inherits no generator state from the one before.
    // The single pick comes after the three, which also pins how far the first call moved the
    // generator on.
    auto run = [](uint64_t seed) {
        engine::Engine e(Seeded(seed));
        Utils::SetNamesList(Names(kFive));
        std::vector<std::string> out = Utils::GetRandomNames(3);
        out.push_back(Utils::GetRandomName());
        return out;
    };
    EXPECT_EQ(run(42), run(42));
    std::set<std::vector<std::string>> differentSeeds;
    for (uint64_t s = 1; s <= 8; ++s) differentSeeds.insert(run(s));
    // Two different results among the eight seeds are enough, since separate seeds may by chance
    // pick the same names.
    EXPECT_GT(differentSeeds.size(), 1u);
}

TEST(UtilsNames, ShortAndEmptyListsAreSafe) {
    engine::Random rng(5);
    const auto empty = Names({});
    EXPECT_EQ(Utils::GetRandomName(empty, rng), "");
    EXPECT_TRUE(Utils::GetRandomNames(empty, 0, rng).empty());
    // Wrapping a rank means taking a remainder by the list size, so the empty list needs its own
    // answer before any division by zero.
    EXPECT_EQ(Utils::GetNameByRank(empty, 7), "");
    EXPECT_FALSE(Utils::CheckNameExist(empty, ""));
    EXPECT_EQ(Utils::GetRandomName(Names({"Solo"}), rng), "Solo");
    EXPECT_EQ(Utils::GetRandomNames(Names({"Solo"}), 1, rng), std::vector<std::string>{"Solo"});
}

TEST(UtilsNames, NameByRankWrapsAndNameExistIsExact) {
    const auto list = Names(kFive);
    struct Case {
        int64_t rank;
        const char* name;
    };
    // Ranks wrap in both directions. With five names, 7 leaves 2 and gives Cid, while -1 counts
    // back from the end to index 4, Eve. The smallest int64 leaves a remainder of -3, which
    // becomes index 2, Cid again, and it has no positive counterpart, so the wrap cannot start by
    // negating the rank.
    for (const auto& c : std::vector<Case>{{0, "Ann"},
                                           {4, "Eve"},
                                           {5, "Ann"},
                                           {7, "Cid"},
                                           {-1, "Eve"},
                                           {-5, "Ann"},
                                           {std::numeric_limits<int64_t>::min(), "Cid"}}) {
        SCOPED_TRACE(c.rank);
        EXPECT_EQ(Utils::GetNameByRank(list, c.rank), c.name);
    }
    EXPECT_TRUE(Utils::CheckNameExist(list, "Cid"));
    EXPECT_FALSE(Utils::CheckNameExist(list, "cid"));
    EXPECT_FALSE(Utils::CheckNameExist(list, "Cid "));
}

TEST(UtilsNames, ParsingTheNameListText) {
    struct Case {
        const char* text;
        std::vector<std::string> names;
        bool error;
    };
    // Bad entries and bad documents are treated differently. A number or null inside the array is
    // skipped and reported while the names around it are kept, but text cut off after Ann yields
    // no names at all.
    const std::vector<Case> cases = {
        {R"({"names":["Ann","Bo"]})", {"Ann", "Bo"}, false},
        {R"({"names":[]})", {}, false},
        {R"({"names":["Ann",3,null,"Bo"]})", {"Ann", "Bo"}, true},
        {R"({"names":"Ann"})", {}, true},
        {R"({"other":[]})", {}, true},
        {R"(["Ann"])", {}, true},
        {R"({"names":["Ann")", {}, true},
        {"", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_EQ(Utils::ParseNamesList(c.text, &error).names, c.names);
        // Compares in both directions: a valid but empty array must leave the message empty, and a
        // partly usable one must still fill it.
        EXPECT_EQ(!error.empty(), c.error) << error;
    }
}

TEST(UtilsNames, CurrentListComesFromTheSourceOnFirstUseAndPerRun) {
    engine::Engine e;
    int reads = 0;
    std::optional<std::string> text;  // not configured yet
    // The lambda holds references, so assigning text later changes what the next read returns, and
    // reads counts the calls.
    Utils::SetNamesListSource([&]() {
        ++reads;
        return text;
    });
    // A source without text gives an empty list that is not kept; otherwise the names set on the
    // next line would never be seen.
    EXPECT_TRUE(Utils::CurrentNamesList().names.empty());
    text = R"({"names":["Ann","Bo"]})";
    EXPECT_EQ(Utils::CurrentNamesList().names, (std::vector<std::string>{"Ann", "Bo"}));
    EXPECT_EQ(Utils::GetNameByRank(3), "Bo");
    EXPECT_TRUE(Utils::CheckNameExist("Ann"));
    // Taken after loading because the test does not fix how many reads the earlier calls made,
    // only that no more follow.
    const int readsAfterLoad = reads;
    Utils::CurrentNamesList();
    EXPECT_EQ(reads, readsAfterLoad);  // kept after the first read

    {
        engine::Engine other;  // another run starts with no list
        EXPECT_TRUE(Utils::CurrentNamesList().names.empty());
        EXPECT_EQ(Utils::GetRandomName(), "");
    }
    // The inner engine is gone, and the outer one still has its two names: the list is held per
    // engine, and the inner run neither replaced nor cleared it.
    EXPECT_EQ(Utils::CurrentNamesList().names.size(), 2u);
}

TEST(UtilsNames, BrokenListTextIsReportedAndGivesNoNames) {
    engine::Engine e;
    Utils::SetNamesListSource([] { return std::optional<std::string>("{broken"); });
    EXPECT_TRUE(Utils::CurrentNamesList().names.empty());
    EXPECT_TRUE(e.GetLog().Contains("not valid JSON"));
    // After a failed parse the list is simply empty, so asking for one name throws just as it does
    // for any list that is too short.
    EXPECT_THROW(Utils::GetRandomNames(1), std::invalid_argument);
}

}  // namespace
