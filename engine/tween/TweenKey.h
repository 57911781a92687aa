// An id a caller gives its tweens so it can kill or test them together: a number, a text or an address.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class TweenKey {
public:
    TweenKey() = default;
    TweenKey(int value) : _kind(Kind::Number), _number(value) {}
    TweenKey(int64_t value) : _kind(Kind::Number), _number(value) {}
    TweenKey(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
    TweenKey(const char* text) : _kind(text ? Kind::Text : Kind::None), _text(text ? text : "") {}
    // Any address (a plain struct that is not a scene object, a static, ...); compared, never read.
    TweenKey(const void* address)
        : _kind(address ? Kind::Address : Kind::None),
          _number(static_cast<int64_t>(reinterpret_cast<uintptr_t>(address))) {}

    bool IsSet() const { return _kind != Kind::None; }
    bool operator==(const TweenKey& o) const {
        if (_kind != o._kind) return false;
        if (_kind == Kind::Text) return _text == o._text;
        return _number == o._number;
    }

private:
    enum class Kind : uint8_t { None, Number, Text, Address };
    Kind _kind = Kind::None;
    int64_t _number = 0;
    std::string _text;
};

}  // namespace engine
