// A JSON text (configuration, settings, save) that cannot be read: the message names the file and
// the member's path ("pets.json: petConfig[3].gemRequire: must be a whole number ...").
#pragma once

#include <stdexcept>
#include <string>

namespace game {

class JsonReadError : public std::runtime_error {
public:
    explicit JsonReadError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace game
