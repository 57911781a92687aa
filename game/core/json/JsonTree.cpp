#include "game/core/json/JsonTree.h"

#include <nlohmann/json.hpp>

#include "game/core/json/JsonReadError.h"

namespace game {
namespace {

using Node = JsonTree::Node;
using Kind = JsonTree::Kind;

// Builds the tree from the parser's events.
class TreeBuilder {
public:
    Node root;
    std::string error;

    bool null() { return Put(Kind::Null) != nullptr; }
    bool boolean(bool value) {
        Node* n = Put(Kind::Bool);
        n->boolean = value;
        return true;
    }
    bool number_integer(int64_t value) { return Number(Kind::Integer, std::to_string(value)); }
    bool number_unsigned(uint64_t value) { return Number(Kind::Integer, std::to_string(value)); }
    bool number_float(double, const std::string& text) { return Number(Kind::Real, text); }
    bool string(std::string& value) {
        Put(Kind::String)->text = std::move(value);
        return true;
    }
    bool binary(nlohmann::json::binary_t&) {
        error = "binary values are not JSON text";
        return false;
    }
    bool start_object(size_t) { return Open(Kind::Object); }
    bool key(std::string& name) {
        _open.back()->members.emplace_back(std::move(name), Node{});
        return true;
    }
    bool end_object() {
        _open.pop_back();
        return true;
    }
    bool start_array(size_t) { return Open(Kind::Array); }
    bool end_array() {
        _open.pop_back();
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& ex) {
        error = ex.what();
        return false;
    }

private:
    std::vector<Node*> _open;

    // The slot the next value fills: the root, a new array item, or the member whose key came last.
    Node* Put(Kind kind) {
        Node* slot = &root;
        if (!_open.empty()) {
            Node* top = _open.back();
            if (top->kind == Kind::Array) {
                top->items.emplace_back();
                slot = &top->items.back();
            } else {
                slot = &top->members.back().second;
            }
        }
        slot->kind = kind;
        return slot;
    }
    bool Number(Kind kind, std::string text) {
        Put(kind)->text = std::move(text);
        return true;
    }
    bool Open(Kind kind) {
        if (_open.size() >= JsonTree::MaxDepth) {
            error = "nested more than " + std::to_string(JsonTree::MaxDepth) + " levels deep";
            return false;
        }
        _open.push_back(Put(kind));
        return true;
    }
};

}  // namespace

const Node* JsonTree::Node::Find(std::string_view key) const {
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (it->first == key) return &it->second;
    return nullptr;
}

Node JsonTree::Parse(const std::string& text) {
    TreeBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) {
        throw JsonReadError("not valid JSON (" +
                            (builder.error.empty() ? std::string("parse failed") : builder.error) + ")");
    }
    return std::move(builder.root);
}

const char* JsonTree::Describe(Kind kind) {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "a boolean";
        case Kind::Integer:
            return "an integer";
        case Kind::Real:
            return "a number with a fraction or exponent";
        case Kind::String:
            return "a string";
        case Kind::Array:
            return "an array";
        case Kind::Object:
            return "an object";
    }
    return "an unknown value";
}

}  // namespace game
