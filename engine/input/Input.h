// What the player's devices say this frame: keys, the keyboard's virtual stick and the pointer gestures.
#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/System.h"

namespace engine {

class Engine;

enum class KeyCode { UpArrow, DownArrow, LeftArrow, RightArrow, W, A, S, D, Space, Return, Escape, Count };

enum class PointerEventType { Down, Up, Click, BeginDrag, Drag, EndDrag };

// Positions are screen pixels with the origin at the bottom-left, as cameras use them.
struct PointerEvent {
    PointerEventType type = PointerEventType::Down;
    int pointerId = 0;  // the mouse is 0; touches count from 1
    glm::vec2 position{0};
    glm::vec2 delta{0};          // movement since the previous event of this pointer
    glm::vec2 pressPosition{0};  // where the press began
};

// Devices queue raw changes at any time; they take effect together at the next frame's input phase,
// so every reader in a frame sees the same state whatever order the systems run in.
class Input : public EngineSystem {
public:
    SystemOrder Order() const override { return SystemOrder::Input; }
    explicit Input(Engine& engine) : _engine(engine) {}

    // --- fed by the window or the runner ---
    void QueueKey(KeyCode key, bool down);
    void QueuePointerDown(int pointerId, glm::vec2 position);
    void QueuePointerMove(int pointerId, glm::vec2 position);
    void QueuePointerUp(int pointerId, glm::vec2 position);
    // Focus lost: every held key and pointer is let go (the window no longer sees their release).
    void QueueReleaseAll();

    // --- read by the game ---
    bool GetKey(KeyCode key) const;      // held
    bool GetKeyDown(KeyCode key) const;  // pressed this frame
    bool GetKeyUp(KeyCode key) const;    // released this frame
    // Arrows and WASD as a stick: x right, y forward, length at most 1.
    glm::vec2 StickDirection() const;
    // The phone's back button (Escape on the desktop) went down this frame.
    bool BackPressed() const { return GetKeyDown(KeyCode::Escape); }
    // This frame's pointer gestures, in the order they happened.
    const std::vector<PointerEvent>& PointerEvents() const;
    bool AnyPointerHeld() const;
    glm::vec2 PointerPosition() const;  // the last known position of the most recent pointer

    float dragThreshold = 10.0f;  // pixels a press may wander before it becomes a drag

    void OnPhase(FramePhase phase) override;

private:
    enum class RawType { Key, Down, Move, Up, ReleaseAll };
    struct Raw {
        RawType type;
        int id;  // key index or pointer id
        bool down;
        glm::vec2 position;
    };
    struct Pointer {
        int id = 0;
        glm::vec2 pressPosition{0};
        glm::vec2 position{0};
        bool dragging = false;
    };
    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

    void Sync() const;
    void Apply();
    void ApplyKey(size_t key, bool down);
    Pointer* FindPointer(int id);
    void PointerUp(Pointer& p, glm::vec2 position);

    Engine& _engine;
    std::vector<Raw> _queue;
    int64_t _appliedFrame = -1;
    std::array<bool, kKeys> _held{};
    std::array<bool, kKeys> _down{};
    std::array<bool, kKeys> _up{};
    std::vector<Pointer> _pointers;
    std::vector<PointerEvent> _events;
    glm::vec2 _lastPosition{0};
};

}  // namespace engine
