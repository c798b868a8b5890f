#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace ZorvikRam {

namespace TypeExtensions {

// The fields that data may set on a type, with those of its bases. None for no type.
inline std::vector<Engine::FieldInfo> GetAllFields(const Engine::TypeInfo* type) {
    return type ? type->fields : std::vector<Engine::FieldInfo>();
}

}  // namespace TypeExtensions

// The first component of an object that implements T, or null.
namespace GetComponentByInterface {

template <class T>
T* GetInterface(const Engine::Object& object) {
    return object.Get<T>();
}

template <class T>
T* GetInterface(const Engine::Component& component) {
    return GetInterface<T>(component.Owner());
}

}  // namespace GetComponentByInterface
}  // namespace ZorvikRam
