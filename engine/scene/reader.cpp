/*
 * Turns data nodes into typed values, and finds the objects and components that data refers to by
 * path. ReadFields and ReadField choose a field from a TypeInfo and call its read function, which
 * goes through DataType to a ReadPlain, to ReadEnum, to Reader::Resolve for a handle, or back to
 * ReadFields for a nested record. CopyFields walks the same field table to copy values and
 * redirect handles. Bad data is reported through Fail on the node at fault, and layers need a
 * current World to be read.
 */
#include "engine/scene/reader.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// One number fills every part. A shorter list leaves the rest at 0 and not at their old values, so
// [4, 5] read over a Vec3 of (1, 2, 3) gives (4, 5, 0).
template <class Vector>
void ReadVector(Vector& vector, const DataNode& node, size_t fewestParts) {
    if (node.IsScalar()) {
        vector = Vector(node.Float());
        return;
    }
    const auto& parts = node.Items();
    if (parts.size() < fewestParts || parts.size() > static_cast<size_t>(Vector::length())) {
        node.Fail(fmt::format("expected {} numbers", Vector::length()));
    }
    vector = Vector(0);
    for (size_t i = 0; i < parts.size(); ++i) {
        vector[static_cast<int>(i)] = parts[i].Float();
    }
}

// Each point is a time and a value. Equal times pass, as the order need not be strict, so [[0, 0],
// [1, 0], [1, 5]] is accepted.
std::vector<Vec2> ReadPoints(const DataNode& node) {
    auto points = ReadData<std::vector<Vec2>>(node);
    if (!std::ranges::is_sorted(points, {}, [](Vec2 point) { return point.x; })) {
        node.Fail("expected keys in order of time");
    }
    return points;
}

}  // namespace

Tracked& Reader::Resolve(const DataNode& node, bool (*accepts)(Tracked&), const std::type_info& wanted) const {
    const std::string_view text = node.Text();
    // The prefix has a colon of its own, which the search must skip: "template:ui/slider:Slider"
    // splits at the second colon, into "template:ui/slider" and "Slider".
    const size_t colon = text.find(':', text.starts_with(kTemplatePrefix) ? kTemplatePrefix.size() : 0);
    Object& object = ResolveObject(text.substr(0, colon), node);
    if (colon != text.npos) {
        Component& named = ObjectBuilder::RequireComponent(object, text.substr(colon + 1), node);
        if (accepts(named)) {
            return named;
        }
    } else if (accepts(object)) {
        return object;
    } else {
        for (const auto& component : object.Components()) {
            if (accepts(*component)) {
                return *component;
            }
        }
    }
    node.Fail(fmt::format("'{}' has no {}", text, TypeName(wanted)));
}

// A queued check runs after the read that made it has returned. ReadAllFields makes a new Reader
// for each entry, so a check must hold a copy of the Reader and not a reference.
void Reader::WhenRead(std::function<void()> check) const {
    if (whenRead) {
        whenRead->push_back(std::move(check));
    } else {
        check();
    }
}

Object& Reader::ResolveObject(std::string_view path, const DataNode& at) const {
    if (path.starts_with(kTemplatePrefix)) {
        path.remove_prefix(kTemplatePrefix.size());
        if (!World::Current().Data().Has(path, kTemplateEnding)) {
            at.Fail(fmt::format("there is no template '{}'", path));
        }
        return World::Current().Template(path);
    }
    const bool fromTop = path.starts_with('/');
    Object* start = fromTop ? root : self;
    Object* found = start ? start->Find(path.substr(fromTop ? 1 : 0)) : nullptr;
    if (!found) {
        at.Fail(fmt::format("there is no object '{}'{}", path, start ? " from " + start->DebugName() : ""));
    }
    return *found;
}

// A null handle stays null, since Add takes references and so null is never a key.
Tracked* Remapping::operator()(Tracked* original) const {
    const auto at = _copies.find(original);
    return at == _copies.end() ? original : at->second;
}

void ReadPlain(bool& value, const DataNode& node) {
    value = node.Bool();
}

void ReadPlain(float& value, const DataNode& node) {
    value = node.Float();
}

void ReadPlain(double& value, const DataNode& node) {
    value = node.Number();
}

void ReadPlain(std::string& value, const DataNode& node) {
    value = node.Text();
}

void ReadPlain(Vec2& value, const DataNode& node) {
    ReadVector(value, node, 2);
}

void ReadPlain(Vec3& value, const DataNode& node) {
    ReadVector(value, node, 2);
}

void ReadPlain(Vec4& value, const DataNode& node) {
    ReadVector(value, node, 4);
}

void ReadPlain(Color& value, const DataNode& node) {
    if (node.IsList()) {
        Vec4 parts;
        ReadVector(parts, node, 3);
        // With three numbers ReadVector leaves the alpha at 0, which would make the colour
        // invisible, so the count decides and a missing alpha becomes 1.
        value = {parts.r, parts.g, parts.b, node.Items().size() == 4 ? parts.a : 1};
        return;
    }
    // Unquoted, #RRGGBB is a comment in YAML and leaves the node with nothing, hence the test
    // before its text is asked for.
    const auto words = Split(node.IsNothing() ? "" : node.Text(), ' ');
    auto color = Color::FromHex(words[0]);
    if (!color && World::Exists()) {
        color = World::Current().Data().ThemeColor(words[0]);
    }
    const auto alpha = words.size() == 1 ? 1.0f : ParseNumber<float>(words[1]);
    if (!color || !alpha || words.size() > 2) {
        node.Fail(fmt::format("expected a theme colour or a quoted \"#RRGGBB\", not '{}'", fmt::join(words, " ")));
    }
    // The second word scales the colour's own alpha: "0.5" after a theme colour of alpha 0.8 gives
    // 0.4.
    value = color->WithAlpha(color->a * *alpha);
}

void ReadPlain(Curve& value, const DataNode& node) {
    if (node.IsScalar()) {
        const auto named = Curve::Named(node.Text());
        if (!named) {
            node.Fail("expected a list of keys, linear, ease-in, ease-out, ease-in-out or overshoot");
        }
        value = *named;
    } else if (node.IsMap()) {
        node.AllowKeys({"smooth"});
        value = Curve::Smooth(ReadPoints(node.Require("smooth")));
    } else {
        value = Curve::Linear(ReadPoints(node));
    }
}

void ReadPlain(Layer& value, const DataNode& node) {
    const auto& known = World::Current().Data().Document("layers", ".yaml").Items();
    if (std::ranges::find(known, node.Text(), &DataNode::Text) == known.end()) {
        node.Fail(fmt::format("'{}' is not in layers.yaml", node.Text()));
    }
    value = Layer::Named(node.Text());
}

// "all" has its meaning only as a lone word; in a list it is looked up as a layer name. What
// follows "except" may take any of these forms, so {except: [a, b]} gives every bit but those two.
void ReadPlain(LayerMask& value, const DataNode& node) {
    if (node.IsScalar()) {
        value = node.Text() == "all" ? LayerMask::All() : LayerMask::Of(ReadData<Layer>(node));
    } else if (node.IsMap()) {
        node.AllowKeys({"except"});
        value.bits = ~ReadData<LayerMask>(node.Require("except")).bits;
    } else {
        value = {};
        for (const DataNode& item : node.Items()) {
            value = value.With(ReadData<Layer>(item));
        }
    }
}

long long ReadEnum(const EnumNames& names, const DataNode& node) {
    const auto value = names.ValueOf(node.Text());
    if (!value) {
        node.Fail(fmt::format("unknown value '{}'; expected one of: {}", node.Text(), fmt::join(names.Names(), ", ")));
    }
    return *value;
}

// The exact count is checked before any item is read, which keeps the reader of std::array from
// writing past its end.
const std::vector<DataNode>& ReadItems(const DataNode& node, size_t count) {
    if (node.Items().size() != count) {
        node.Fail(fmt::format("expected {} items", count));
    }
    return node.Items();
}

// A lone value sets the first field, and a list sets fields in the order they were described. With
// fields a, b and c, [1, 2] sets a and b and leaves c as it was. Adding or moving a field in a
// Describe therefore changes what existing rows mean.
void ReadFields(const TypeInfo& type, void* record, const DataNode& node, const Reader& reader) {
    if (node.IsScalar() && !type.fields.empty()) {
        const FieldInfo& first = type.fields.front();
        first.read(first.In(record), node, reader);
        return;
    }
    if (!node.IsList()) {
        for (const DataNode& entry : node.Entries()) {
            ReadField(type, record, entry, reader);
        }
        return;
    }
    if (node.Items().size() > type.fields.size()) {
        node.Fail(fmt::format("a {} has only {} fields", type.name, type.fields.size()));
    }
    auto field = type.fields.begin();
    for (const DataNode& item : node.Items()) {
        field->read(field->In(record), item, reader);
        ++field;
    }
}

void ReadField(const TypeInfo& type, void* record, const DataNode& entry, const Reader& reader) {
    const FieldInfo* field = type.FindField(entry.Key());
    if (!field) {
        std::vector<std::string_view> names;
        std::ranges::transform(type.fields, std::back_inserter(names), &FieldInfo::name);
        entry.Fail(fmt::format("{} has no field '{}'; it has: {}", type.name, entry.Key(), fmt::join(names, ", ")));
    }
    field->read(field->In(record), entry, reader);
}

// A nested record is first assigned whole, then comes back here through DataType::Remap with `to`
// and `from` the same. The copy function then skips the assignment and only redirects the handles
// inside.
void CopyFields(const TypeInfo& type, void* to, const void* from, const Remapping& remapping) {
    for (const FieldInfo& field : type.fields) {
        field.copy(field.In(to), field.In(const_cast<void*>(from)), remapping);
    }
}

}  // namespace Engine
