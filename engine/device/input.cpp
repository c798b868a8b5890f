/*
 * Turns the host's queued events into a picture that holds for one frame. Run clears what lasted a
 * single frame, then feeds the queue to the Take overloads until one gives false. That event and
 * all behind it stay queued, so their order is kept. Touches, held keys and the mouse position
 * carry over between frames.
 */
#include "engine/device/input.h"

#include <algorithm>

namespace Engine {

void Input::QueuePointer(PointerAction action, int id, Vec2 position) {
    _queue.emplace_back(PointerInput{action, id, position});
}

void Input::QueueKey(Key key, bool pressed) {
    if (key != Key::None) {
        _queue.emplace_back(KeyChange{key, pressed});
    }
}

void Input::QueueText(std::string text) {
    _queue.emplace_back(std::move(text));
}

void Input::QueueWheel(Vec2 notches) {
    _queue.emplace_back(WheelTurn{notches});
}

void Input::QueueReleaseAll() {
    _queue.emplace_back(ReleaseAll{});
}

const Touch* Input::FindTouch(int id) const {
    const auto touch = std::ranges::find(_touches, id, &Touch::id);
    return touch == _touches.end() ? nullptr : &*touch;
}

void Input::Run(Phase phase) {
    if (phase != Phase::Input) {
        return;
    }
    ForgetLastFrame();
    while (!_queue.empty() && std::visit([this](const auto& event) { return Take(event); }, _queue.front())) {
        _queue.pop_front();
    }
    if (!_touches.empty()) {
        _mousePosition = _touches.front().position;
    }
}

void Input::ForgetLastFrame() {
    // Ended touches go before the loop below, which would otherwise turn them back into stationary
    // ones.
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    _pointerEvents.clear();
    _keystrokes.clear();
    _wheel = {};
    _pressed.reset();
    _released.reset();
}

bool Input::Take(const PointerInput& event) {
    const auto touch = std::ranges::find(_touches, event.id, &Touch::id);
    if (touch == _touches.end()) {
        if (event.action == PointerAction::Press) {
            _touches.push_back({.id = event.id, .position = event.position});
            _pointerEvents.push_back(event);
        } else if (event.action == PointerAction::Move && event.id == kMouseId) {
            _mousePosition = event.position;
            _pointerEvents.push_back(event);
        }
        return true;
    }

    const bool ends = event.action == PointerAction::Release || event.action == PointerAction::Cancel;
    // A press and release queued together show as Began in one frame and Ended in the next. A new
    // press of a finger that ended in this frame waits too.
    if (touch->IsOver() || (ends && touch->phase == TouchPhase::Began)) {
        return false;
    }
    // Moves within a frame add up: from x = 0 to 3 and on to 5 gives a delta of 5.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    if (ends) {
        touch->phase = event.action == PointerAction::Release ? TouchPhase::Ended : TouchPhase::Cancelled;
    } else if (touch->phase == TouchPhase::Stationary && touch->delta != Vec2()) {
        touch->phase = TouchPhase::Moved;
    }
    // A second press of a finger that is already down is passed on as a move.
    _pointerEvents.push_back({ends ? event.action : PointerAction::Move, event.id, event.position});
    return true;
}

bool Input::Take(const KeyChange& change) {
    // As on a phone, the back key puts away the keyboard of the field that has it, and does nothing else.
    if (_typing && change.key == Key::Back && change.pressed) {
        // _held stays unset, so the release that follows changes nothing and is not reported
        // either.
        _keystrokes.push_back({.key = change.key});
        return true;
    }
    const auto bit = static_cast<size_t>(change.key);
    if (change.pressed != _held[bit]) {
        // A key changes state once a frame at most; repeats pass, as they change none.
        if (_pressed[bit] || _released[bit]) {
            return false;
        }
        _held[bit] = change.pressed;
        (change.pressed ? _pressed : _released).set(bit);
    }
    if (change.pressed) {
        _keystrokes.push_back({.key = change.key});
    }
    return true;
}

bool Input::Take(const std::string& text) {
    _keystrokes.push_back({.text = text});
    return true;
}

bool Input::Take(const WheelTurn& turn) {
    _wheel += turn.notches;
    return true;
}

bool Input::Take(const ReleaseAll&) {
    if (_pressed.any() || std::ranges::count(_touches, TouchPhase::Began, &Touch::phase) > 0) {
        return false;
    }
    for (const Touch& touch : _touches) {
        // Take alters the touch in place, so the loop stays valid. It refuses one that ended in
        // this frame, which keeps its phase.
        Take(PointerInput{PointerAction::Cancel, touch.id, touch.position});
    }
    _released |= _held;
    _held.reset();
    return true;
}

}  // namespace Engine
