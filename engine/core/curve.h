#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

// A value over time, cubic between its keys. Outside them it holds the end keys; with no keys it is 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    Curve() = default;

    // Keys are in order of time, here and below.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    // Straight lines, or a smooth line that is level at its ends and peaks, through (time, value) points.
    static Curve Linear(const std::vector<Vec2>& points);
    static Curve Smooth(const std::vector<Vec2>& points);

    // From (0, 0) to (1, 1): linear, ease-in, ease-out, ease-in-out or overshoot.
    static std::optional<Curve> Named(std::string_view name);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

private:
    std::vector<Key> _keys;
};

}  // namespace Engine
