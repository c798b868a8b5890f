#pragma once

#include <string_view>
#include <utility>

#include "engine/scene/component.h"

namespace Engine {

// Something of an object or a component that a track can drive. Whatever blends is handled as up to four numbers.
class Property {
public:
    // What a name such as "Glow/Sprite.color.a" stands for, and the object or component that has it.
    static std::pair<Property, Tracked*> Find(std::string_view name, const DataNode& at, const Reader& reader);

    bool Blends() const { return _shape != Shape::Other; }

    // For one that blends.
    Vec4 ReadValue(const DataNode& node) const;
    Vec4 Get(Tracked& target) const;
    void Set(Tracked& target, Vec4 value) const;

    // For one that jumps. Check fails unless the node is a value for it.
    void Check(const DataNode& node, const Reader& reader) const;
    void Set(Tracked& target, const DataNode& node, const Reader& reader) const;

    bool operator==(const Property&) const = default;

private:
    enum class Kind { Active, Position, Rotation, Euler, Scale, Field };
    enum class Shape { Float, Vec2, Vec3, Vec4, Color, Other };

    bool BindToObject(std::string_view name);
    Component& BindToField(Object& object, std::string_view componentName, std::string_view fieldName,
                           const DataNode& at, const Reader& reader);
    void PickPart(std::string_view part, const DataNode& at);
    Vec4 GetWhole(Tracked& target) const;
    void SetWhole(Tracked& target, Vec4 value) const;

    template <class T>
    void SetField(Tracked& target, const T& value) const;

    Kind _kind = Kind::Field;
    Shape _shape = Shape::Other;
    int _part = -1;
    const ComponentType* _componentType = nullptr;
    const FieldInfo* _field = nullptr;
    const OperationInfo* _setter = nullptr;
};

}  // namespace Engine
