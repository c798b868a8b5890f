#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/scene/system.h"

namespace Engine {

// The keys that reach the phone.
enum class Key { None, Back, Enter, Space, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End };
ENUM_NAMES(Key, None, Back, Enter, Space, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End);

enum class PointerAction { Press, Move, Release, Cancel };
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// Fingers count from 0. The mouse is a finger too, with an id of its own.
inline constexpr int kMouseId = -1;

// Positions are in screen units, from the bottom left.
struct PointerInput {
    PointerAction action = PointerAction::Move;
    int id = kMouseId;
    Vec2 position;
};

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  // Since the last frame.

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

// Typed text (UTF-8), or else the press or repeat of a key.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

// Touches and keys. What the host queues is taken in at the start of the next frame, and stands for all of that frame.
// A press or release that would hide another of the same finger or key waits a frame, so the quickest tap is seen.
class Input final : public System {
public:
    void QueuePointer(PointerAction action, int id, Vec2 position);

    // A press of a key that is held is a repeat.
    void QueueKey(Key key, bool pressed);
    void QueueText(std::string text);
    void QueueWheel(Vec2 notches);

    // Cancels every touch and releases every key, as when the window loses the focus.
    void QueueReleaseAll();
    bool HasQueuedEvents() const { return !_queue.empty(); }

    // This frame's, in order. Only the mouse moves without being pressed.
    const std::vector<PointerInput>& PointerEvents() const { return _pointerEvents; }

    // Oldest first, the pressed mouse among them. A touch is listed for the last time in the frame in which it ends.
    const std::vector<Touch>& Touches() const { return _touches; }
    const Touch* FindTouch(int id) const;

    // As on a phone, the oldest touch stands in for the mouse.
    Vec2 MousePosition() const { return _mousePosition; }
    bool WasMousePressed() const { return !_touches.empty() && _touches.front().phase == TouchPhase::Began; }
    bool IsMouseHeld() const { return !_touches.empty() && !_touches.front().IsOver(); }
    bool WasMouseReleased() const { return !_touches.empty() && _touches.front().IsOver(); }

    // This frame's notches; y is positive away from the user.
    Vec2 Wheel() const { return _wheel; }

    bool WasPressed(Key key) const { return _pressed[static_cast<size_t>(key)]; }
    bool IsHeld(Key key) const { return _held[static_cast<size_t>(key)]; }
    bool WasReleased(Key key) const { return _released[static_cast<size_t>(key)]; }
    const std::vector<Keystroke>& Keystrokes() const { return _keystrokes; }

    // Set by a text field while it has the focus, so that the host leaves the letter keys to it. A press of the back
    // key is then a keystroke for the field alone: WasPressed does not see it.
    bool IsTyping() const { return _typing; }
    void SetTyping(bool typing) { _typing = typing; }

    void Run(Phase phase) override;

private:
    struct KeyChange {
        Key key = Key::None;
        bool pressed = false;
    };
    struct WheelTurn {
        Vec2 notches;
    };
    struct ReleaseAll {};
    using KeySet = std::bitset<static_cast<size_t>(Key::End) + 1>;

    void ForgetLastFrame();

    // Each gives false if the event has to wait for the next frame.
    bool Take(const PointerInput& event);
    bool Take(const KeyChange& change);
    bool Take(const std::string& text);
    bool Take(const WheelTurn& turn);
    bool Take(const ReleaseAll&);

    std::deque<std::variant<PointerInput, KeyChange, std::string, WheelTurn, ReleaseAll>> _queue;
    std::vector<PointerInput> _pointerEvents;
    std::vector<Touch> _touches;
    std::vector<Keystroke> _keystrokes;
    Vec2 _mousePosition;
    Vec2 _wheel;
    KeySet _pressed;
    KeySet _held;
    KeySet _released;
    bool _typing = false;
};

}  // namespace Engine
