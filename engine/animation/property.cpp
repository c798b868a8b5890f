/*
 * Turns a property's name into a binding plus the object or component it belongs to, then reads
 * and writes the value through that binding. Find tries the object's own properties first, then a
 * component's field, and lets any words left over narrow the result to one number. A property that
 * blends travels as a Vec4, whatever its real type; one that jumps is written straight from its
 * data node. The binding does not keep its target, so each read or write must be handed the one
 * that Find returned with it.
 */
#include "engine/animation/property.h"

#include <cctype>

#include "engine/core/text.h"

namespace Engine {
namespace {

// So that a turn which sets out from just below 0 takes the short way.
float SignedDegrees(float degrees) {
    return DeltaAngle(0, degrees);
}

}  // namespace

std::pair<Property, Tracked*> Property::Find(std::string_view name, const DataNode& at, const Reader& reader) {
    const size_t slash = name.rfind('/');
    // Only the text after the last slash is split at dots, so a path may contain dots itself.
    // "Glow/Sprite.color.a" gives the path "Glow" and the words Sprite, color and a. With a slash
    // at index 0 the path is kept as "/" instead of becoming empty.
    const bool hasPath = slash != std::string_view::npos;
    Object& object = hasPath ? reader.ResolveObject(name.substr(0, std::max<size_t>(slash, 1)), at) : *reader.self;
    const std::vector<std::string> words = Split(hasPath ? name.substr(slash + 1) : name, '.');

    Property property;
    Tracked* target = &object;
    // Counts the words that the binding has used up: one for "position.x", two for
    // "Sprite.color.a". The rest go to PickPart.
    size_t used = 1;
    if (!property.BindToObject(words[0])) {
        if (words.size() < 2) {
            at.Fail(fmt::format("'{}' is neither a property of an object nor Component.field", words[0]));
        }
        target = &property.BindToField(object, words[0], words[1], at, reader);
        used = 2;
    }
    for (; used < words.size(); ++used) {
        property.PickPart(words[used], at);
    }
    return {property, target};
}

bool Property::BindToObject(std::string_view name) {
    struct Row {
        std::string_view name;
        Kind kind;
        Shape shape;
        int part = -1;
    };
    // The rows x, y and z set the part at once, so "x" and "position.x" give equal properties, and
    // "x.y" fails in PickPart because a part is already chosen.
    static constexpr Row kRows[] = {
        {"active", Kind::Active, Shape::Other},     {"position", Kind::Position, Shape::Vec3},
        {"x", Kind::Position, Shape::Vec3, 0},      {"y", Kind::Position, Shape::Vec3, 1},
        {"z", Kind::Position, Shape::Vec3, 2},      {"scale", Kind::Scale, Shape::Vec3},
        {"rotation", Kind::Rotation, Shape::Float}, {"euler", Kind::Euler, Shape::Vec3},
    };
    for (const Row& row : kRows) {
        if (row.name == name) {
            _kind = row.kind;
            _shape = row.shape;
            _part = row.part;
            return true;
        }
    }
    return false;
}

Component& Property::BindToField(Object& object, std::string_view componentName, std::string_view fieldName,
                                 const DataNode& at, const Reader& reader) {
    // The reference is resolved from the object that the path led to, which need not be the
    // reader's own.
    const Reader here{&object, reader.root};
    Component& component = *ReadData<Ref<Component>>(at.Fragment(fmt::format("'.:{}'", componentName)), here);
    const TypeInfo& type = component.GetTypeInfo();
    // The type is looked up without the '#' and what follows it, while the reference above uses
    // the whole name. Check needs the type to create a spare component.
    _componentType = FindComponentType(componentName.substr(0, componentName.find('#')));
    _field = type.FindField(fieldName);
    if (!_field) {
        at.Fail(fmt::format("{} has no field '{}'", type.name, fieldName));
    }

    // Index 3 is the first letter after "Set": the field "color" gives "Setcolor", then
    // "SetColor".
    std::string setterName = fmt::format("Set{}", fieldName);
    setterName[3] = static_cast<char>(std::toupper(setterName[3]));
    const OperationInfo* setter = type.FindOperation(setterName);
    // A setter that cannot read its argument from data is ignored, and the field is then written
    // directly.
    _setter = setter && setter->readArgument ? setter : nullptr;

    // A field of any type not listed here keeps Shape::Other, and so jumps instead of blending.
    const std::pair<const std::type_info*, Shape> shapes[] = {{&typeid(float), Shape::Float},
                                                              {&typeid(Vec2), Shape::Vec2},
                                                              {&typeid(Vec3), Shape::Vec3},
                                                              {&typeid(Vec4), Shape::Vec4},
                                                              {&typeid(Color), Shape::Color}};
    for (const auto& [fieldType, shape] : shapes) {
        if (*_field->type == *fieldType) {
            _shape = shape;
        }
    }
    return component;
}

void Property::PickPart(std::string_view part, const DataNode& at) {
    const std::string_view parts = _shape == Shape::Color  ? "rgba"
                                   : _shape == Shape::Vec4 ? "xyzw"
                                   : _shape == Shape::Vec3 ? "xyz"
                                   : _shape == Shape::Vec2 ? "xy"
                                                           : "";
    const size_t index = parts.find(part);
    // The length is tested because find would also accept "xy" or an empty part, both at index 0.
    // The index serves as the index into the Vec4, so "a" of a colour is 3.
    if (_part >= 0 || part.size() != 1 || index == std::string_view::npos) {
        at.Fail(fmt::format("the property has no part '{}'", part));
    }
    _part = static_cast<int>(index);
}

Vec4 Property::ReadValue(const DataNode& node) const {
    if (_part >= 0 || _shape == Shape::Float) {
        return Vec4(node.Float());
    }
    if (_shape == Shape::Color) {
        const auto color = ReadData<Color>(node);
        return {color.r, color.g, color.b, color.a};
    }
    // A list of two is enough for a Vec3: [2, 3] becomes (2, 3, 1) for a scale, which keeps its
    // depth, and (2, 3, 0) for a position.
    if (_shape == Shape::Vec2 || (node.IsList() && node.Items().size() == 2)) {
        return {ReadData<Vec2>(node), _kind == Kind::Scale ? 1 : 0, 0};
    }
    return _shape == Shape::Vec3 ? Vec4(ReadData<Vec3>(node), 0) : ReadData<Vec4>(node);
}

Vec4 Property::Get(Tracked& target) const {
    const Vec4 whole = GetWhole(target);
    return _part >= 0 ? Vec4(whole[_part]) : whole;
}

void Property::Set(Tracked& target, Vec4 value) const {
    if (_part >= 0) {
        const float part = value.x;
        // The other parts are read afresh at each write, so tracks on x and y of one position keep
        // each other's results. Setting y to 5 on (1, 2, 3) writes (1, 5, 3).
        value = GetWhole(target);
        value[_part] = part;
    }
    SetWhole(target, value);
}

Vec4 Property::GetWhole(Tracked& target) const {
    if (_kind != Kind::Field) {
        const auto& object = static_cast<const Object&>(target);
        if (_kind == Kind::Position || _kind == Kind::Scale) {
            return {_kind == Kind::Position ? object.LocalPosition() : object.LocalScale(), 0};
        }
        const Vec3 euler = ToEuler(object.LocalRotation());
        const Vec4 angles(SignedDegrees(euler.x), SignedDegrees(euler.y), SignedDegrees(euler.z), 0);
        return _kind == Kind::Euler ? angles : Vec4(angles.z);
    }
    switch (_shape) {
        case Shape::Float:
            return Vec4(*_field->As<float>(target));
        case Shape::Vec2:
            return {*_field->As<Vec2>(target), 0, 0};
        case Shape::Vec3:
            return {*_field->As<Vec3>(target), 0};
        case Shape::Vec4:
            return *_field->As<Vec4>(target);
        // Takes whatever is not listed above as a Color, so a property must blend to be read here.
        default:
            const Color& color = *_field->As<Color>(target);
            return {color.r, color.g, color.b, color.a};
    }
}

template <class T>
void Property::SetField(Tracked& target, const T& value) const {
    // With a setter the component's own code runs on each write; without one the value changes and
    // the component is not told.
    if (_setter) {
        _setter->Call(target, value);
    } else {
        *_field->As<T>(target) = value;
    }
}

void Property::SetWhole(Tracked& target, Vec4 value) const {
    // The object's kinds must return before the shapes are looked at: a rotation has Shape::Float
    // too, but no field for SetField to write.
    switch (_kind) {
        case Kind::Position:
            return static_cast<Object&>(target).SetLocalPosition(value);
        case Kind::Scale:
            return static_cast<Object&>(target).SetLocalScale(value);
        case Kind::Rotation:
            return static_cast<Object&>(target).SetLocalAngle(value.x);
        case Kind::Euler:
            return static_cast<Object&>(target).SetLocalRotation(FromEuler(value));
        default:
            break;
    }
    switch (_shape) {
        case Shape::Float:
            return SetField(target, value.x);
        case Shape::Vec2:
            return SetField(target, Vec2(value));
        case Shape::Vec3:
            return SetField(target, Vec3(value));
        case Shape::Vec4:
            return SetField(target, value);
        default:
            return SetField(target, Color{value.r, value.g, value.b, value.a});
    }
}

void Property::Check(const DataNode& node, const Reader& reader) const {
    if (_kind == Kind::Active) {
        node.Bool();
    } else {
        // The value is read into a component made only for this, so a bad node fails without
        // touching a live target or calling its setter.
        const std::unique_ptr<Component> spare = _componentType->create();
        _field->read(_field->In(static_cast<Tracked*>(spare.get())), node, reader);
    }
}

void Property::Set(Tracked& target, const DataNode& node, const Reader& reader) const {
    if (_kind == Kind::Active) {
        static_cast<Object&>(target).SetActive(node.Bool());
    } else if (_setter) {
        _setter->Call(target, _setter->readArgument(node, reader));
    } else {
        _field->read(_field->In(&target), node, reader);
    }
}

}  // namespace Engine
