// A controller file that cannot be used; the message names the file and the member's path
// ("Enemy.json: states[2].clip.events[0].time: must be a number").
#pragma once

#include <stdexcept>

namespace engine {

class AnimatorControllerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
