#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "desktop/bench/bench.h"
#include "engine/core/math.h"

namespace Engine {
class Object;
}

// Where what is shown gets in its own way: a text over another, over a control or a body that is not its own, or
// running past its box or the screen. Each fault is one line that names the screen, the two things and their boxes.
namespace Tools::Layout {

// The phone's canvases, as they were last laid out. A text or control counts once it lies where it lay at the last
// look, wholly faded in: what is on its way in or out is left for a later look.
class PhoneWatch {
public:
    std::vector<std::string> Look();

    // What an object shows: a text, a control or a panel or picture, each with a box of its own.
    enum class Part { Text, Control, Body };
    using Key = std::pair<const Engine::Object*, Part>;

private:
    std::map<Key, Engine::Box> _lastBoxes;
};

// The names and statuses on the bench's floor, against each other, the bodies and the floor's edge. A floor found sound
// is looked at again only once its plan has changed.
class BenchWatch {
public:
    std::vector<std::string> Look(const Desktop::Bench& bench);

private:
    std::optional<size_t> _changesSeen;
};

}  // namespace Tools::Layout
