#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

class DataNode;
struct Reader;

// A handle to a shader and the values of its parameters, or to none. Data names one by its .material.yaml file, and
// all who name the same file share the values. An empty handle ignores what is set and reads as zero. A parameter is
// one of the uniforms that the shader declares: the file that gives another fails at its line, and code that sets or
// reads another throws.
class Material {
public:
    struct Definition {
        std::string name;
        std::string shader;
        bool opaque = false;

        // Below 1, it is made at this share of the pixels across and up, and stretched over its box: for what is
        // smooth, or smeared anyway, where the pixels saved are worth far more than the stretch costs. A pass so made
        // reads what is under it drawn at the same share.
        float resolution = 1;

        // A pass may name the parameter that holds a part of its box, from (0, 0) at the bottom left to (1, 1),
        // beyond which its shader makes its picture opaque: what is under the pass is laid under it only there.
        std::string seeThrough;

        // The pixels across and up that it is made in over a box of so many.
        glm::ivec2 MadeSize(Vec2 boxPixels) const;

        // Whatever its type in the shader, a value is kept as a list of vectors.
        std::map<std::string, std::vector<Vec4>, std::less<>> parameters;

        // What may be set: the uniforms that the shader declares, or without a shader the parameters of the file.
        std::vector<std::string> names;

        // Throws unless the name is one of `names`.
        void Require(std::string_view parameter) const;
    };

    Material() = default;

    // Empty if there is no such file.
    static Material Find(std::string_view name);

    // Those that have been found, by name.
    static std::vector<Material> Found();

    // The same shader with values of its own.
    Material Copy() const;

    explicit operator bool() const { return _definition != nullptr; }
    bool operator==(const Material&) const = default;

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name, size_t index = 0) const;
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
    void SetVector(std::string_view name, Vec4 value) { SetVectors(name, {value}); }
    void SetVectors(std::string_view name, std::vector<Vec4> values);
    void SetColor(std::string_view name, Color color) { SetVector(name, {color.r, color.g, color.b, color.a}); }

    // One without a shader only carries values.
    bool HasShader() const { return _definition && !_definition->shader.empty(); }
    const Definition* GetDefinition() const { return _definition.get(); }
    void Read(const DataNode& node, const Reader& reader);

private:
    explicit Material(std::shared_ptr<Definition> definition) : _definition(std::move(definition)) {}

    std::shared_ptr<Definition> _definition;
};

}  // namespace Engine
