/*
 * Turns layer names into indices and back through one process-wide list, which starts with
 * "Default" at 0 and only grows.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace Engine {
namespace {

// A deque keeps the references that Name() returns valid while names are appended.
std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer Layer::Named(std::string_view name) {
    Layer layer;
    // An unknown name gets the list's size, the very index it takes when appended.
    layer._index = static_cast<int>(std::ranges::find(Names(), name) - Names().begin());
    if (layer._index == kMaxCount) {
        throw std::length_error("too many layers");
    }
    if (layer._index == std::ssize(Names())) {
        Names().emplace_back(name);
    }
    return layer;
}

const std::string& Layer::Name() const {
    return Names()[static_cast<size_t>(_index)];
}

}  // namespace Engine
