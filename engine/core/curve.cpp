/*
 * Builds curves as keys with a slope on either side, and evaluates them as a cubic between
 * neighbouring keys. Linear sets the slopes from the points, Smooth starts from its result and
 * evens them out, and Named needs just two keys.
 */
#include "engine/core/curve.h"

namespace Engine {
namespace {

float Slope(Vec2 from, Vec2 to) {
    // Points at the same time get a level slope instead of a division by zero.
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
}

}  // namespace

Curve Curve::Linear(const std::vector<Vec2>& points) {
    std::vector<Key> keys;
    for (size_t i = 0; i < points.size(); ++i) {
        const float slopeIn = i > 0 ? Slope(points[i - 1], points[i]) : 0;
        const float slopeOut = i + 1 < points.size() ? Slope(points[i], points[i + 1]) : 0;
        keys.push_back({points[i].x, points[i].y, slopeIn, slopeOut});
    }
    return Curve(std::move(keys));
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
    Curve curve = Linear(points);
    for (Key& key : curve._keys) {
        // The harmonic mean of the two slopes keeps the line between its keys.
        const float product = key.slopeIn * key.slopeOut;
        // Slopes of 1 and 3 give 1.5. Opposite signs mean a peak or a dip, which is made level, as
        // are the ends, where Linear left one slope at 0.
        key.slopeIn = product > 0 ? 2 * product / (key.slopeIn + key.slopeOut) : 0;
        key.slopeOut = key.slopeIn;
    }
    return curve;
}

std::optional<Curve> Curve::Named(std::string_view name) {
    struct Easing {
        std::string_view name;
        float startSlope;
        float endSlope;
    };
    constexpr Easing kEasings[] = {
        {"linear", 1, 1}, {"ease-in", 0, 2}, {"ease-out", 3, 0}, {"ease-in-out", 0, 0}, {"overshoot", 4.7f, 0}};
    for (const Easing& easing : kEasings) {
        if (easing.name == name) {
            return Curve({{0, 0, 0, easing.startSlope}, {1, 1, easing.endSlope, 0}});
        }
    }
    return std::nullopt;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    // Written as a negation so that a NaN time also ends here and not in the search below.
    if (!(time > _keys.front().time)) {
        return _keys.front().value;
    }
    // Finds the first key later than the time, so the span is above zero even where keys share a
    // time.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = next->value - from.value;
    // Bends the straight line to meet both slopes. For ease-out at 0.5 the bend is 1.5, and the
    // value 0.5 + 0.25 * 1.5 = 0.875.
    const float bend = (1 - t) * (from.slopeOut * span - rise) + t * (rise - next->slopeIn * span);
    return from.value + t * rise + t * (1 - t) * bend;
}

}  // namespace Engine
