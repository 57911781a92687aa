// Shared helpers: countdown and number texts, the opponent name list, random picks, list checks,
// the scroll-view snap, curve straightening and small vector and bit helpers.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"

namespace game {

class Utils {
public:
    // ---- texts ----

    // Countdown label: "" at 0 or below, "59s", "01m 00s", then hours and minutes ("25h 00m";
    // hours are not wrapped at a day).
    static std::string ToTimeFormat(int64_t seconds);
    // Clock-style countdown: "" below 0, "01:05" under an hour, then "25:00:00" (total hours).
    static std::string ToTimeFormatCompact(int64_t seconds);

    // Whole number with thousands separators, "1,234,567"; a fraction rounds half away from zero.
    template <std::integral T>
    static std::string ToFormatString(T value) {
        if constexpr (std::is_signed_v<T>)
            return FormatGrouped(static_cast<int64_t>(value));
        else
            return FormatGroupedUnsigned(static_cast<uint64_t>(value), false);
    }
    static std::string ToFormatString(double value);
    template <class T>
    static std::string ToQuantityString(T value) {
        return "x" + ToFormatString(value);
    }
    // Left-padded with "0" to `digits` characters; the sign, when there is one, stays in front.
    static std::string ToCountFormat(int64_t value, int digits);
    static std::string GetRomanNumeralsForShipTier(int value);
    // `value` with the character at `index` replaced; unchanged when `index` is out of range.
    static std::string StringReplaceAt(const std::string& value, int index, char newchar);

    // ---- names ----

    struct NamesList {
        std::vector<std::string> names;
    };

    // Reads {"names":[...]}. Bad text gives an empty list, an entry that is not a text is skipped;
    // `error` (when given) says what was wrong.
    static NamesList ParseNamesList(const std::string& json, std::string* error = nullptr);
    // Where this run's name list comes from: the text of the configured name-list asset, or
    // nothing when there is none. Replacing the source forgets the list read so far.
    static void SetNamesListSource(std::function<std::optional<std::string>()> source);
    static void SetNamesList(NamesList list);
    // This run's list, read from the source on first use (empty without an engine or a source).
    static const NamesList& CurrentNamesList();

    // An empty list gives "".
    static std::string GetRandomName(const NamesList& list, engine::Random& rng);
    static std::string GetRandomName();
    // `count` distinct entries in random order; throws std::invalid_argument when the list holds
    // fewer names than asked for.
    static std::vector<std::string> GetRandomNames(const NamesList& list, int count, engine::Random& rng);
    static std::vector<std::string> GetRandomNames(int count);
    // The entry at `rank` modulo the list's length (negative ranks wrap too); "" for an empty list.
    static std::string GetNameByRank(const NamesList& list, int64_t rank);
    static std::string GetNameByRank(int64_t rank);
    static bool CheckNameExist(const NamesList& list, const std::string& name);
    static bool CheckNameExist(const std::string& name);

    // ---- random picks and lists ----

    // The running engine's seeded source (a fixed-seed one on a thread without an engine).
    static engine::Random& Rng();

    // A uniformly drawn element; an empty list gives a value-initialised one and a warning.
    template <class T>
    static T GetRandom(const std::vector<T>& list) {
        if (list.empty()) {
            WarnEmptyPick();
            return T{};
        }
        return list[static_cast<size_t>(Rng().Range(0, static_cast<int>(list.size())))];
    }
    template <class T>
    static T PickRandom(const std::vector<T>& sequence) {
        return GetRandom(sequence);
    }
    // `count` elements from distinct positions (all of them when there are fewer).
    template <class T>
    static std::vector<T> PickRandom(const std::vector<T>& sequence, int count) {
        std::vector<T> out = Shuffle(sequence);
        out.resize(std::min(out.size(), static_cast<size_t>(std::max(count, 0))));
        return out;
    }
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& sequence) {
        std::vector<T> out = sequence;
        for (size_t i = out.size(); i > 1; --i)
            std::swap(out[i - 1], out[static_cast<size_t>(Rng().Range(0, static_cast<int>(i)))]);
        return out;
    }
    // The last element; an empty list gives a value-initialised one (nullptr for pointers).
    template <class T>
    static T GetLast(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }
    template <class T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        return list;
    }
    // Missing (null) or empty: lists, arrays and dictionaries alike.
    template <class C>
    static bool CheckIsNullOrEmpty(const C* container) {
        return !container || std::empty(*container);
    }
    template <class C>
    requires(!std::is_pointer_v<C>) static bool CheckIsNullOrEmpty(const C& container) {
        return std::empty(container);
    }

    // ---- scene and UI ----

    // Where a scroll view's content has to sit so that `child` is at the view's origin: on each
    // scrolling axis content − child (both in the scroller's local space), on the other the
    // content's current anchored coordinate.
    static glm::vec2 SnapTarget(const engine::Transform& scroller, const engine::Transform& content,
                                const engine::Transform& child, glm::vec2 anchored, bool horizontal,
                                bool vertical);

    // Scrolls `scroller` so that `child` sits at its origin. Scroller: a component with bool
    // `horizontal` and `vertical` and a `content` (pointer or handle) to a component with a
    // glm::vec2 `anchoredPosition`. With duration <= 0 it jumps there and onComplete runs at once;
    // otherwise it moves there over `duration` scaled seconds after `delay`, with the tween
    // library's default ease (out-quad), then onComplete runs. The move is owned by the scroller.
    template <class Scroller>
    static void SnapTo(Scroller& scroller, const engine::Transform& child, float duration, float delay,
                       std::function<void()> onComplete = {}) {
        auto* content = Resolve(scroller.content);
        if (!content) return;
        glm::vec2 target = SnapTarget(scroller.GetTransform(), content->GetTransform(), child,
                                      content->anchoredPosition, scroller.horizontal, scroller.vertical);
        if (duration <= 0) {
            content->anchoredPosition = target;
            if (onComplete) onComplete();
            return;
        }
        using Content = std::remove_pointer_t<decltype(content)>;
        scroller.StartCoroutine(
            SnapRoutine(engine::Ref<Content>(content), target, duration, delay, std::move(onComplete)));
    }

    // Every child of `parent` destroyed (at the end of the frame), last child first.
    static void DestroyChildren(engine::GameObject* parent);
    // The same, but the children leave the hierarchy and go inactive at once.
    static void DestroyChildrenImmediate(engine::GameObject* parent);

    // Straight segments: each key's in-tangent is the slope from the previous key (0 for the first),
    // its out-tangent the slope to the next key (0 for the last).
    static void SetCurveLinear(engine::AnimationCurve& curve);

    // A routine that ends once `condition` has held on consecutive frames for more than `delay`
    // scaled seconds; the timer restarts whenever the condition is false.
    static engine::Routine WaitFor(std::function<bool()> condition, float delay);

    // ---- small math ----

    static glm::vec2 Vector3To2(const glm::vec3& v) { return {v.x, v.y}; }
    // Each component to `decimalPlaces` (0 to 15) decimals, halves away from zero.
    static glm::vec3 Round(const glm::vec3& v, int decimalPlaces);
    // x and y of every point multiplied by flipX and flipY; returns the same list.
    static std::vector<glm::vec3>& FlipVector3(std::vector<glm::vec3>& points, float flipX, float flipY);
    static glm::vec3 ScaleVector(const glm::vec3& v, float x, float y, float z) {
        return {v.x * x, v.y * y, v.z * z};
    }
    // Two 2D boxes, given by centre and size, overlap (touching edges do not count).
    static bool IsCollider(glm::vec2 posA, glm::vec2 boxA, glm::vec2 posB, glm::vec2 boxB);
    // A float from 0 to 100.
    static float GetRandomPercent();
    static bool CheckArrayHasString(const std::vector<std::string>& array, const std::string& s);

    // One bit of a 32-bit value, the bit index taken modulo 32 (and 64 for the long forms).
    static int32_t RaiseFlag(int32_t value, int bit);
    static int32_t DownFlag(int32_t value, int bit);
    static bool CheckFlag(int32_t value, int bit);
    static int64_t RaiseFlagLong(int64_t value, int bit);
    static int64_t DownFlagLong(int64_t value, int bit);
    static bool CheckFlagLong(int64_t value, int bit);

private:
    static std::string FormatGrouped(int64_t value);
    static std::string FormatGroupedUnsigned(uint64_t magnitude, bool negative);
    static void WarnEmptyPick();
    template <class T>
    static T* Resolve(T* p) {
        return p;
    }
    template <class T>
    static T* Resolve(const engine::Ref<T>& r) {
        return r.Get();
    }

    template <class Content>
    static engine::Routine SnapRoutine(engine::Ref<Content> content, glm::vec2 target, float duration,
                                       float delay, std::function<void()> onComplete) {
        if (delay > 0) co_await engine::WaitForSeconds{delay};
        Content* c = content.Get();
        if (!c) co_return;
        const glm::vec2 from = c->anchoredPosition;
        float elapsed = 0;
        while (true) {
            co_await engine::WaitForNextFrame{};
            c = content.Get();
            if (!c) co_return;
            elapsed += c->GetEngine().GetTime().deltaTime;
            const float s = std::min(1.0f, elapsed / duration);
            c->anchoredPosition = from + (target - from) * (s * (2.0f - s));
            if (s >= 1.0f) break;
        }
        if (onComplete) onComplete();
    }
};

}  // namespace game
