#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/data_files.h"

namespace Engine {

inline constexpr std::string_view kSceneEnding = ".scene.yaml";
inline constexpr std::string_view kTemplateEnding = ".template.yaml";
// A reference to a template's object or component: "template:ui/slider:Slider".
inline constexpr std::string_view kTemplatePrefix = "template:";

// Makes objects from data or from other objects, without running any hook. Only the scene folder itself uses this.
//
// All objects and components are made before any field is read, so that a path can name what comes later in the file.
class ObjectBuilder {
public:
    ObjectBuilder(DataFiles& data, bool thorough) : _data(data), _thorough(thorough) {}

    void BuildScene(Object& holder, const DataNode& file);
    void BuildTemplate(Object& object, const DataNode& file);

    static Object& Copy(const Object& original, Object& parent);

    // By "Class" or "Class#label"; fails at the node if there is none.
    static Component& RequireComponent(const Object& object, std::string_view name, const DataNode& at);

private:
    struct Fields {
        Component* component;
        const DataNode* node;
        Object* root;
    };

    using Pairs = std::vector<std::pair<const Component*, Component*>>;

    void AddChildren(Object& parent, const DataNode& list, Object& root);
    void Apply(Object& object, const DataNode& node, Object& root);
    void ApplyKey(Object& object, std::string_view key, const DataNode& entry, Object& root);
    void ApplyComponent(Object& object, std::string_view name, const DataNode& entry, Object& root);
    void ReadAllFields();

    static Component* FindComponent(const Object& object, std::string_view name);
    static std::unique_ptr<Object> CopyTree(const Object& original, Remapping& remapping, Pairs& components);

    DataFiles& _data;
    bool _thorough;
    std::vector<std::function<void()>> _whenRead;
    int _depth = 0;
    std::vector<Fields> _unread;
};

}  // namespace Engine
