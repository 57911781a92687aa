// Shared helpers of the number texts and pooled objects: the short form of large numbers and
// putting a transform back to rest.
#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace game {

class Context : public engine::Component {
public:
    // Whole numbers up to 1000 as they are (halves away from zero; negatives with a minus and no
    // suffix); above, the leading group of one to three digits (two decimals for one or two
    // digits, none for three) and the suffix of that power of 1000: 1234 gives "1.23K". Past the
    // end of the list the last suffix is reused. Infinity and NaN give "Infinity", "-Infinity"
    // and "NaN"; with no suffixes at all the whole number is given.
    static std::string CompactString(double value, const std::vector<std::string>& suffixes);
    // With the configured suffixes.
    static std::string CompactString(double value);

    // Local position zero, local scale one (or `scale`), no local rotation.
    static void ResetStateTransform(engine::Transform& trans);
    static void ResetStateTransform(engine::Transform& trans, const glm::vec3& scale);
    static void ResetStateTransform(engine::Transform& trans, const glm::vec3& scale,
                                    const glm::vec3& position);
};

}  // namespace game
