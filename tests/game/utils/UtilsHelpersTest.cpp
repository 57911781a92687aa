#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "SeededEngine.h"
#include "engine/core/Engine.h"
#include "game/core/utils/Int2.h"
#include "game/core/utils/Utils.h"

namespace {

using game::Utils;

// ---------------------------------------------------------------- random picks and lists

TEST(UtilsPicks, EmptyListsGiveAValueAndAWarningInsteadOfCrashing) {
    engine::Engine e;
    const std::vector<int> none;
    EXPECT_EQ(Utils::GetRandom(none), 0);
    EXPECT_EQ(Utils::PickRandom(none), 0);
    EXPECT_TRUE(Utils::PickRandom(none, 3).empty());
    EXPECT_TRUE(Utils::Shuffle(none).empty());
    EXPECT_EQ(Utils::GetLast(std::vector<int*>{}), nullptr);
    EXPECT_TRUE(e.GetLog().Contains("random pick from an empty list"));
}

TEST(UtilsPicks, PicksComeFromTheListAndFollowTheSeed) {
    const std::vector<int> list = {10, 20, 30, 40, 50, 60};
    auto run = [&](uint64_t seed) {
        engine::Engine e(Seeded(seed));
        std::vector<int> out;
        for (int i = 0; i < 50; ++i) out.push_back(Utils::GetRandom(list));
        for (int v : Utils::Shuffle(list)) out.push_back(v);
        for (int v : Utils::PickRandom(list, 4)) out.push_back(v);
        return out;
    };
    const auto a = run(9);
    EXPECT_EQ(a, run(9));
    EXPECT_NE(a, run(10));
    // Every index can come up, the last one included.
    std::set<int> seen(a.begin(), a.begin() + 50);
    EXPECT_EQ(seen, std::set<int>(list.begin(), list.end()));
}

TEST(UtilsPicks, ShuffleIsAPermutationAndPickRandomTakesDistinctPositions) {
    engine::Engine e(Seeded(4));
    const std::vector<int> list = {1, 2, 2, 3, 4, 5, 6, 7};
    for (int i = 0; i < 10; ++i) {
        auto shuffled = Utils::Shuffle(list);
        std::sort(shuffled.begin(), shuffled.end());
        EXPECT_EQ(shuffled, list);
    }
    struct Case {
        int count;
        size_t size;
    };
    for (const auto& c : std::vector<Case>{{-1, 0}, {0, 0}, {3, 3}, {8, 8}, {20, 8}}) {
        SCOPED_TRACE(c.count);
        auto picked = Utils::PickRandom(list, c.count);
        ASSERT_EQ(picked.size(), c.size);
        auto remaining = list;  // each pick uses up one position of the list
        for (int v : picked) {
            auto at = std::find(remaining.begin(), remaining.end(), v);
            ASSERT_NE(at, remaining.end()) << v;
            remaining.erase(at);
        }
    }
}

TEST(UtilsLists, LastAndNullOrEmptyChecks) {
    EXPECT_EQ(Utils::GetLast(std::vector<int>{1, 2, 3}), 3);
    std::vector<int> v;
    std::map<int, int> m;
    std::vector<int>* missing = nullptr;
    EXPECT_TRUE(Utils::CheckIsNullOrEmpty(missing));
    EXPECT_TRUE(Utils::CheckIsNullOrEmpty(&v));
    EXPECT_TRUE(Utils::CheckIsNullOrEmpty(v));
    EXPECT_TRUE(Utils::CheckIsNullOrEmpty(m));
    v.push_back(1);
    m[1] = 2;
    EXPECT_FALSE(Utils::CheckIsNullOrEmpty(&v));
    EXPECT_FALSE(Utils::CheckIsNullOrEmpty(m));
    EXPECT_FALSE(Utils::CheckIsNullOrEmpty(std::array<int, 2>{}));
}

// ---------------------------------------------------------------- curves

TEST(AnimationCurveEvaluate, ClampsInterpolatesAndSteps) {
    EXPECT_EQ(engine::AnimationCurve().Evaluate(3), 0);
    EXPECT_EQ(engine::AnimationCurve({engine::Keyframe(2, 7)}).Evaluate(-100), 7);

    // Flat tangents: the smooth step between the keys.
    engine::AnimationCurve smooth({engine::Keyframe(0, 0), engine::Keyframe(1, 1)});
    // A curve with infinite tangents holds the left key's value (a step).
    const float inf = std::numeric_limits<float>::infinity();
    engine::AnimationCurve step({engine::Keyframe(0, 1, 0, inf), engine::Keyframe(2, 5, inf, 0)});
    struct Case {
        const engine::AnimationCurve* curve;
        float time;
        float value;
    };
    const std::vector<Case> cases = {
        {&smooth, -1, 0},
        {&smooth, 0, 0},
        {&smooth, 0.25f, 0.15625f},
        {&smooth, 0.5f, 0.5f},
        {&smooth, 1, 1},
        {&smooth, 9, 1},
        {&step, 0.5f, 1},
        {&step, 1.99f, 1},
        {&step, 2, 5},
        {&smooth, std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-6f);
    }
}

TEST(AnimationCurveEvaluate, KeysStayInTimeOrder) {
    engine::AnimationCurve c({engine::Keyframe(2, 20), engine::Keyframe(0, 0)});
    EXPECT_EQ(c.AddKey(1, 10), 1);
    EXPECT_EQ(c.MoveKey(0, engine::Keyframe(5, 50)), 2);  // moved past the others
    EXPECT_EQ(c.MoveKey(7, engine::Keyframe(5, 50)), -1);
    std::vector<float> times;
    for (auto& k : c.Keys()) times.push_back(k.time);
    EXPECT_EQ(times, (std::vector<float>{1, 2, 5}));
}

TEST(UtilsCurve, SetCurveLinearMakesStraightSegments) {
    engine::AnimationCurve c({engine::Keyframe(0, 0, 9, -9), engine::Keyframe(1, 2, 4, 4),
                              engine::Keyframe(3, 2, -3, 8), engine::Keyframe(4, 0, 1, 1)});
    Utils::SetCurveLinear(c);
    struct Tangents {
        float in, out;
    };
    const std::vector<Tangents> expected = {{0, 2}, {2, 0}, {0, -2}, {-2, 0}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(c.Keys()[i].inTangent, expected[i].in) << i;
        EXPECT_FLOAT_EQ(c.Keys()[i].outTangent, expected[i].out) << i;
    }
    for (float t : {0.25f, 0.5f, 1.5f, 2.5f, 3.2f, 3.9f}) {
        const float linear = t < 1 ? 2 * t : t < 3 ? 2 : 2 - 2 * (t - 3);
        EXPECT_NEAR(c.Evaluate(t), linear, 1e-5f) << t;
    }
}

TEST(UtilsCurve, KeysSharingATimeKeepTheirPlacesAndGiveNoNaN) {
    // Rank curves can put several keys at one time; their empty segment must not poison the rest.
    engine::AnimationCurve c(
        {engine::Keyframe(0, 0), engine::Keyframe(2, 5), engine::Keyframe(2, 7), engine::Keyframe(4, 9)});
    Utils::SetCurveLinear(c);
    ASSERT_EQ(c.Length(), 4);
    EXPECT_EQ(c.Keys()[1].value, 5);
    EXPECT_EQ(c.Keys()[2].value, 7);
    for (auto& k : c.Keys()) {
        EXPECT_TRUE(std::isfinite(k.inTangent));
        EXPECT_TRUE(std::isfinite(k.outTangent));
    }
    EXPECT_NEAR(c.Evaluate(1), 2.5f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(3), 8, 1e-5f);
}

// ---------------------------------------------------------------- scroll snap

struct FakeContent : engine::Component {
    glm::vec2 anchoredPosition{0.0f};
};

struct FakeScroller : engine::Component {
    FakeContent* content = nullptr;
    bool horizontal = false;
    bool vertical = true;
};

struct SnapScene {
    engine::Engine engine;
    FakeScroller* scroller;
    engine::GameObject* row;

    SnapScene() {
        auto* view = engine.CreateGameObject("View");
        view->GetTransform().localPosition = {100, 200, 0};
        scroller = view->AddComponent<FakeScroller>();
        auto* content = engine.CreateGameObject("Content", view);
        content->GetTransform().localPosition = {10, 50, 0};
        scroller->content = content->AddComponent<FakeContent>();
        scroller->content->anchoredPosition = {7, 50};
        row = engine.CreateGameObject("Row", content);
        row->GetTransform().localPosition = {-40, -300, 0};
    }
};

TEST(UtilsSnap, JumpPutsTheChildAtTheOriginOnTheScrollingAxes) {
    struct Case {
        bool horizontal, vertical;
        glm::vec2 expected;
    };
    // Content at (10, 50), row at (-30, -250) in the view's space: content − row = (40, 300).
    for (const auto& c : std::vector<Case>{{false, true, {7, 300}},
                                           {true, false, {40, 50}},
                                           {true, true, {40, 300}},
                                           {false, false, {7, 50}}}) {
        SnapScene s;
        s.scroller->horizontal = c.horizontal;
        s.scroller->vertical = c.vertical;
        int completed = 0;
        Utils::SnapTo(*s.scroller, s.row->GetTransform(), 0, 0, [&] { ++completed; });
        EXPECT_FLOAT_EQ(s.scroller->content->anchoredPosition.x, c.expected.x);
        EXPECT_FLOAT_EQ(s.scroller->content->anchoredPosition.y, c.expected.y);
        EXPECT_EQ(completed, 1);
    }
}

TEST(UtilsSnap, TimedSnapWaitsItsDelayMovesThereAndCompletesOnce) {
    SnapScene s;
    int completed = 0;
    Utils::SnapTo(*s.scroller, s.row->GetTransform(), 1.0f, 0.25f, [&] { ++completed; });
    EXPECT_EQ(s.scroller->content->anchoredPosition.y, 50);  // nothing at once
    s.engine.StepFrames(2, 0.125f);
    EXPECT_EQ(s.scroller->content->anchoredPosition.y, 50);  // still in the delay
    float last = 50;
    for (int i = 0; i < 8; ++i) {
        s.engine.Step(0.125f);
        const float y = s.scroller->content->anchoredPosition.y;
        EXPECT_GT(y, last) << i;
        last = y;
        if (i < 7) {
            EXPECT_EQ(completed, 0) << i;
        }
    }
    EXPECT_FLOAT_EQ(s.scroller->content->anchoredPosition.y, 300);
    s.engine.StepFrames(5, 0.125f);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(s.scroller->content->anchoredPosition.y, 300);
    EXPECT_FLOAT_EQ(s.scroller->content->anchoredPosition.x, 7);
}

TEST(UtilsSnap, NoContentDoesNothing) {
    SnapScene s;
    s.scroller->content = nullptr;
    int completed = 0;
    Utils::SnapTo(*s.scroller, s.row->GetTransform(), 0, 0, [&] { ++completed; });
    EXPECT_EQ(completed, 0);
}

// ---------------------------------------------------------------- children and waiting

struct DestroyLog : engine::Component {
    std::shared_ptr<std::vector<std::string>> log;
    void OnDestroy() override { log->push_back(GetGameObject().GetName()); }
};

struct ChildrenScene {
    engine::Engine engine;
    engine::GameObject* parent;
    std::shared_ptr<std::vector<std::string>> destroyed = std::make_shared<std::vector<std::string>>();
    std::vector<engine::Ref<engine::GameObject>> children;

    ChildrenScene() {
        parent = engine.CreateGameObject("Parent");
        for (const char* name : {"A", "B", "C"}) {
            auto* child = engine.CreateGameObject(name, parent);
            child->AddComponent<DestroyLog>()->log = destroyed;
            children.emplace_back(child);
        }
    }
};

TEST(UtilsChildren, DestroyChildrenLastFirstAtTheEndOfTheFrame) {
    ChildrenScene s;
    Utils::DestroyChildren(s.parent);
    EXPECT_EQ(s.parent->GetTransform().ChildCount(), 3);  // still there this frame
    s.engine.Step(0.1f);
    EXPECT_EQ(*s.destroyed, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(s.parent->GetTransform().ChildCount(), 0);
    for (auto& c : s.children) EXPECT_FALSE(c.Alive());
    Utils::DestroyChildren(nullptr);
}

TEST(UtilsChildren, DestroyChildrenImmediateEmptiesTheParentAtOnce) {
    ChildrenScene s;
    Utils::DestroyChildrenImmediate(s.parent);
    EXPECT_EQ(s.parent->GetTransform().ChildCount(), 0);
    for (auto& c : s.children) EXPECT_FALSE(c->ActiveSelf());
    s.engine.Step(0.1f);
    EXPECT_EQ(*s.destroyed, (std::vector<std::string>{"C", "B", "A"}));
    for (auto& c : s.children) EXPECT_FALSE(c.Alive());
}

struct Waiter : engine::Component {
    bool condition = false;
    bool done = false;
    float delay = 0.5f;
    engine::Routine Run() {
        co_await Utils::WaitFor([this] { return condition; }, delay);
        done = true;
    }
};

TEST(UtilsWaitFor, EndsAfterTheConditionHeldLongEnoughAndRestartsOnFalse) {
    engine::Engine e;
    auto* w = e.CreateGameObject("W")->AddComponent<Waiter>();
    w->StartCoroutine(w->Run());
    e.StepFrames(4, 0.25f);
    EXPECT_FALSE(w->done);  // false all along
    w->condition = true;
    e.StepFrames(2, 0.25f);  // held 0.5 s: not more than the delay yet
    EXPECT_FALSE(w->done);
    w->condition = false;
    e.Step(0.25f);  // the timer restarts
    w->condition = true;
    e.StepFrames(2, 0.25f);
    EXPECT_FALSE(w->done);
    e.Step(0.25f);  // 0.75 s in a row
    EXPECT_TRUE(w->done);
}

TEST(UtilsWaitFor, FrozenTimeNeverEndsTheWait) {
    engine::Engine e;
    auto* w = e.CreateGameObject("W")->AddComponent<Waiter>();
    w->condition = true;
    w->StartCoroutine(w->Run());
    e.SetTimeScale(0);
    e.StepFrames(20, 0.25f);
    EXPECT_FALSE(w->done);
    e.SetTimeScale(1);
    e.StepFrames(3, 0.25f);
    EXPECT_TRUE(w->done);
}

// ---------------------------------------------------------------- small math

TEST(UtilsMath, RoundHalvesAwayFromZero) {
    struct Case {
        float in;
        int decimals;
        float out;
    };
    for (const auto& c : std::vector<Case>{{2.5f, 0, 3},
                                           {-2.5f, 0, -3},
                                           {0.125f, 2, 0.13f},
                                           {-0.125f, 2, -0.13f},
                                           {1.23456f, 3, 1.235f},
                                           {7.5f, -2, 8},
                                           {1.25f, 99, 1.25f}}) {
        SCOPED_TRACE(c.in);
        glm::vec3 r = Utils::Round({c.in, -c.in, 0}, c.decimals);
        EXPECT_FLOAT_EQ(r.x, c.out);
        EXPECT_FLOAT_EQ(r.y, -c.out);
        EXPECT_FALSE(std::isnan(r.z));
    }
}

TEST(UtilsMath, BoxesOverlapOnlyWhenTheyCross) {
    struct Case {
        glm::vec2 posB;
        bool overlap;
    };
    // Box A: 2 × 2 at the origin; box B: 2 × 4.
    for (const auto& c : std::vector<Case>{{{0, 0}, true},
                                           {{1.9f, 0}, true},
                                           {{2, 0}, false},
                                           {{0, 2.9f}, true},
                                           {{0, 3}, false},
                                           {{-1.5f, -2.5f}, true},
                                           {{5, 5}, false}}) {
        SCOPED_TRACE(c.posB.x);
        EXPECT_EQ(Utils::IsCollider({0, 0}, {2, 2}, c.posB, {2, 4}), c.overlap);
        EXPECT_EQ(Utils::IsCollider(c.posB, {2, 4}, {0, 0}, {2, 2}), c.overlap);
    }
}

TEST(UtilsMath, FlipAndPercent) {
    std::vector<glm::vec3> points = {{1, 2, 3}, {-4, 5, 6}};
    auto& same = Utils::FlipVector3(points, -1, 2);
    EXPECT_EQ(&same, &points);
    EXPECT_EQ(points[0], glm::vec3(-1, 4, 3));
    EXPECT_EQ(points[1], glm::vec3(4, 10, 6));

    engine::Engine e;
    for (int i = 0; i < 200; ++i) {
        const float p = Utils::GetRandomPercent();
        EXPECT_GE(p, 0.0f);
        EXPECT_LE(p, 100.0f);
    }
}

TEST(UtilsFlags, BitsAreTakenModuloTheWidth) {
    struct Case {
        int bit;
        int32_t mask;
    };
    for (const auto& c : std::vector<Case>{{0, 1},
                                           {5, 32},
                                           {31, std::numeric_limits<int32_t>::min()},
                                           {32, 1},
                                           {-1, std::numeric_limits<int32_t>::min()}}) {
        SCOPED_TRACE(c.bit);
        EXPECT_EQ(Utils::RaiseFlag(0, c.bit), c.mask);
        EXPECT_TRUE(Utils::CheckFlag(c.mask, c.bit));
        EXPECT_FALSE(Utils::CheckFlag(~c.mask, c.bit));
        EXPECT_EQ(Utils::DownFlag(-1, c.bit), ~c.mask);
    }
    struct LongCase {
        int bit;
        int64_t mask;
    };
    for (const auto& c : std::vector<LongCase>{{0, 1},
                                               {40, int64_t{1} << 40},
                                               {63, std::numeric_limits<int64_t>::min()},
                                               {64, 1},
                                               {-1, std::numeric_limits<int64_t>::min()}}) {
        SCOPED_TRACE(c.bit);
        EXPECT_EQ(Utils::RaiseFlagLong(0, c.bit), c.mask);
        EXPECT_TRUE(Utils::CheckFlagLong(c.mask, c.bit));
        EXPECT_FALSE(Utils::CheckFlagLong(~c.mask, c.bit));
        EXPECT_EQ(Utils::DownFlagLong(-1, c.bit), ~c.mask);
    }
}

// ---------------------------------------------------------------- Int2

TEST(Int2Json, RoundTripAndMissingMembers) {
    nlohmann::json j = game::Int2(3, -7);
    EXPECT_EQ(j, nlohmann::json::parse(R"({"x":3,"y":-7})"));
    EXPECT_EQ(j.get<game::Int2>(), game::Int2(3, -7));
    EXPECT_EQ(nlohmann::json::parse(R"({"y":2})").get<game::Int2>(), game::Int2(0, 2));
    EXPECT_EQ(game::Int2(), game::Int2(0, 0));
}

}  // namespace
