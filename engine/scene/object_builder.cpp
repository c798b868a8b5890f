/*
 * Builds object trees from scene and template data, and copies existing trees. Building takes two
 * passes: Apply makes objects and components and sets what belongs to the object itself, while
 * component data is only queued in _unread, which ReadAllFields then works through in order. That
 * order settles overrides, since a template's entries are queued before those of the object that
 * uses it. The queue holds bare pointers, so the data nodes and objects have to stay alive until
 * it is read.
 */
#include "engine/scene/object_builder.h"

#include <unordered_set>

#include <fmt/core.h>

namespace Engine {
namespace {

// Deeper than any real file goes; a template that uses itself would go on for ever.
constexpr int kMaxDepth = 64;

Quat ReadRotation(const DataNode& node) {
    return node.IsScalar() ? AngleAxis(node.Float(), kForward) : FromEuler(ReadData<Vec3>(node));
}

// A list of two needs its own case, as ReadData<Vec3> would fill the missing z with 0 and flatten
// the object. So [2, 3] gives (2, 3, 1), while a lone 2 gives (2, 2, 2).
Vec3 ReadScale(const DataNode& node) {
    return node.IsList() && node.Items().size() == 2 ? Vec3(ReadData<Vec2>(node), 1) : ReadData<Vec3>(node);
}

bool NamesComponent(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

std::string_view ClassOf(std::string_view name) {
    return name.substr(0, name.find('#'));
}

// The label keeps its '#': "Slider#left" has the label "#left", and "Slider" an empty one.
// Component::_label is stored in the same form.
std::string_view LabelOf(std::string_view name) {
    return name.substr(ClassOf(name).size());
}

}  // namespace

void ObjectBuilder::BuildScene(Object& holder, const DataNode& file) {
    file.AllowKeys({"name", "objects"});
    AddChildren(holder, file.Require("objects"), holder);
    ReadAllFields();
}

void ObjectBuilder::BuildTemplate(Object& object, const DataNode& file) {
    Apply(object, file, object);
    ReadAllFields();
}

void ObjectBuilder::AddChildren(Object& parent, const DataNode& list, Object& root) {
    for (const DataNode& item : list.Items()) {
        Apply(parent.AddChild(""), item, root);
    }
}

// Keys with a path come last, because the objects they reach may be made by the template or by
// "children" in the steps before. Nested children count towards the depth just as templates do.
void ObjectBuilder::Apply(Object& object, const DataNode& node, Object& root) {
    if (++_depth > kMaxDepth) {
        node.Fail("a template uses itself");
    }
    // The layer goes first, for children to inherit it, and once more after the template, to override its own.
    const auto applyKey = [&](std::string_view key) {
        if (const DataNode* entry = node.Find(key)) {
            ApplyKey(object, key, *entry, root);
        }
    };
    applyKey("layer");
    applyKey("template");
    applyKey("layer");
    for (const DataNode& entry : node.Entries()) {
        // Applying the template again here would add its children a second time.
        if (entry.Key() != "template" && entry.Key().find('/') == std::string::npos) {
            ApplyKey(object, entry.Key(), entry, root);
        }
    }
    for (const DataNode& entry : node.Entries()) {
        const std::string_view key = entry.Key();
        // The last slash splits the key: "body/arm/Sprite" applies "Sprite" to the object at
        // "body/arm". The root stays that of the data being applied.
        if (const size_t slash = key.rfind('/'); slash != key.npos) {
            Object& below = Reader{&object, &root}.ResolveObject(key.substr(0, slash), entry);
            ApplyKey(below, key.substr(slash + 1), entry, root);
        }
    }
    --_depth;
}

void ObjectBuilder::ApplyKey(Object& object, std::string_view key, const DataNode& entry, Object& root) {
    if (NamesComponent(key)) {
        ApplyComponent(object, key, entry, root);
    } else if (key == "name") {
        object._name = entry.Text();
    } else if (key == "template") {
        // The template fills this same object, which also becomes its root, so "/" inside a
        // template means the object that uses it.
        Apply(object, _data.Document(entry, kTemplateEnding), object);
    } else if (key == "active") {
        object._activeSelf = entry.Bool();
    } else if (key == "tag") {
        object._tag = entry.Text();
    } else if (key == "layer") {
        object._layer = ReadData<Layer>(entry);
    } else if (key == "position") {
        object.SetLocalPosition(ReadData<Vec3>(entry));
    } else if (key == "rotation") {
        object.SetLocalRotation(ReadRotation(entry));
    } else if (key == "scale") {
        object.SetLocalScale(ReadScale(entry));
    } else if (key == "children") {
        AddChildren(object, entry, root);
    } else {
        entry.Fail(
            fmt::format("unknown key '{}'; expected a component, name, template, active, tag, layer, position, "
                        "rotation, scale or children",
                        key));
    }
}

void ObjectBuilder::ApplyComponent(Object& object, std::string_view name, const DataNode& entry, Object& root) {
    Component* component = FindComponent(object, name);
    // FindComponent may fall back to a labelled component when no label is given. That suits a
    // reference but not a definition: "Slider" on an object that has only "Slider#left" must
    // attach a second component, so the labels are compared again.
    if (!component || component->_label != LabelOf(name)) {
        const ComponentType* type = FindComponentType(ClassOf(name));
        if (!type) {
            entry.Fail(fmt::format("unknown component '{}'", ClassOf(name)));
        }
        component = &object.Attach(*type);
        component->_label = LabelOf(name);
    }
    _unread.push_back({component, &entry, &root});
}

void ObjectBuilder::ReadAllFields() {
    const auto unread = std::exchange(_unread, {});
    for (const auto& [component, node, root] : unread) {
        const Reader reader{component->_owner, root, _thorough, &_whenRead};
        if (node->IsScalar()) {
            // Fields are located from the address of the Tracked base, passed as a void*. Without
            // the cast, the address of the Component would be passed, which need not be the same.
            ReadFields(component->GetTypeInfo(), static_cast<Tracked*>(component), *node, reader);
            continue;
        }
        for (const DataNode& entry : node->Entries()) {
            if (entry.Key() == "enabled") {
                component->_enabled = entry.Bool();
            } else {
                ReadField(component->GetTypeInfo(), static_cast<Tracked*>(component), entry, reader);
            }
        }
    }
    // A component that data overrides is read more than once, and checked once.
    std::unordered_set<const Component*> checked;
    // The hooks wait for the whole queue, so that each sees final values, in its own component and
    // in the others.
    for (const Fields& fields : unread) {
        if (checked.insert(fields.component).second) {
            fields.component->WhenRead();
        }
    }
    for (const auto& check : std::exchange(_whenRead, {})) {
        check();
    }
}

// With no label, one that has none is preferred to the first that has.
Component* ObjectBuilder::FindComponent(const Object& object, std::string_view name) {
    const ComponentType* type = FindComponentType(ClassOf(name));
    Component* labelled = nullptr;
    for (const auto& component : object._components) {
        if (component->_type != type) {
            continue;
        }
        if (component->_label == LabelOf(name)) {
            return component.get();
        }
        labelled = labelled ? labelled : component.get();
    }
    // With only "Slider#left" on the object, "Slider" finds it, but "Slider#right" gives null.
    return LabelOf(name).empty() ? labelled : nullptr;
}

Component& ObjectBuilder::RequireComponent(const Object& object, std::string_view name, const DataNode& at) {
    Component* component = FindComponent(object, name);
    if (!component) {
        at.Fail(fmt::format("{} has no component '{}'", object.DebugName(), name));
    }
    return *component;
}

// Fields are copied once the whole tree is made, as a handle may point to a component further on
// in it. Adopting comes last, so an object can be copied beneath itself without the walk meeting
// its own copy.
Object& ObjectBuilder::Copy(const Object& original, Object& parent) {
    Remapping remapping;
    Pairs components;
    auto copy = CopyTree(original, remapping, components);
    for (const auto& [from, to] : components) {
        CopyFields(from->GetTypeInfo(), static_cast<Tracked*>(to), static_cast<const Tracked*>(from), remapping);
    }
    return parent.Adopt(std::move(copy));
}

std::unique_ptr<Object> ObjectBuilder::CopyTree(const Object& original, Remapping& remapping, Pairs& components) {
    auto copy = std::make_unique<Object>(original._name);
    remapping.Add(original, *copy);
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_activeSelf = original._activeSelf;
    copy->SetLocalPosition(original.LocalPosition());
    copy->SetLocalRotation(original.LocalRotation());
    copy->SetLocalScale(original.LocalScale());
    for (const auto& from : original._components) {
        Component& to = copy->Attach(*from->_type);
        to._label = from->_label;
        to._enabled = from->_enabled;
        remapping.Add(*from, to);
        components.emplace_back(from.get(), &to);
    }
    for (const auto& child : original._children) {
        copy->Adopt(CopyTree(*child, remapping, components));
    }
    return copy;
}

}  // namespace Engine
