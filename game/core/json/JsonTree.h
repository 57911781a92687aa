// A parsed JSON document that keeps each number's own text.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// With the text, a float member reads its digits straight as a float: going through a double
// first lands some values on the neighbouring float (7.038531e-26 is one).
class JsonTree {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

    struct Node {
        Kind kind = Kind::Null;
        bool boolean = false;
        std::string text;  // a string's value, or a number's digits as written
        std::vector<Node> items;
        std::vector<std::pair<std::string, Node>> members;

        // The member under key (the last one when a key repeats), or nullptr.
        const Node* Find(std::string_view key) const;
    };

    // Deeper documents are refused: the saved layout nests four levels, and the tree is freed
    // recursively.
    static constexpr size_t MaxDepth = 64;

    // Throws JsonReadError ("not valid JSON (...)") when the text is not one JSON value.
    static Node Parse(const std::string& text);

    // "an integer", "a string", ... for messages.
    static const char* Describe(Kind kind);
};

}  // namespace game
