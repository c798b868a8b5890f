#pragma once

#include <cmath>
#include <limits>
#include <string>

#include "engine/scene/object.h"

namespace ZorvikRam {

inline bool NearlyEqual(float a, float b, float epsilon = std::numeric_limits<float>::denorm_min()) {
    return std::abs(a - b) <= epsilon;
}

// The names from the top of the scene down to the object, joined by dots.
inline std::string GetHierarchyName(const Engine::Object* object) {
    if (!object) {
        return {};
    }
    return object->Parent() ? GetHierarchyName(object->Parent()) + "." + object->Name() : object->Name();
}

}  // namespace ZorvikRam
