/*
 * Reads materials from data and hands them out as handles that share one definition per name. The
 * first search for a name parses its file, checks it against the uniforms found in the shader's
 * text and keeps the result in a library that later searches use. Reading or setting a value goes
 * through that shared definition, so a change through one handle shows in the others; a copy has a
 * definition of its own.
 */
#include "engine/render/material.h"

#include <regex>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/device/files.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr std::string_view kMaterialEnding = ".material.yaml";
constexpr std::string_view kShaderEnding = ".glsl";

// The transparent comparison lets a string view be looked up without making a string of it.
struct MaterialLibrary final : System {
    std::map<std::string, Material, std::less<>> materials;
};

// A number, a colour, or a list of up to four numbers.
Vec4 ReadVector(const DataNode& node) {
    // One number fills all four parts: 0.5 gives (0.5, 0.5, 0.5, 0.5). Other text goes on to be
    // read as a colour.
    if (node.IsScalar() && ParseNumber<float>(node.Text())) {
        return Vec4(node.Float());
    }
    if (!node.IsList()) {
        const auto color = ReadData<Color>(node);
        return {color.r, color.g, color.b, color.a};
    }
    // This has to come before the loop below, which would otherwise write past the vector's four
    // parts.
    if (node.Items().size() > 4) {
        node.Fail("expected four numbers at most");
    }
    // A short list keeps these values for the rest: [0.2, 0.4] gives (0.2, 0.4, 0, 1).
    Vec4 vector{0, 0, 0, 1};
    for (int part = 0; const DataNode& item : node.Items()) {
        vector[part++] = item.Float();
    }
    return vector;
}

// The first item tells the two forms apart: [1, 0] is one vector, and [[1, 0], [0, 1]] is two. An
// empty list counts as one vector with the default parts.
std::vector<Vec4> ReadParameter(const DataNode& node) {
    if (!node.IsList() || node.Items().empty() || !node.Items().front().IsList()) {
        return {ReadVector(node)};
    }
    std::vector<Vec4> vectors;
    for (const DataNode& item : node.Items()) {
        vectors.push_back(ReadVector(item));
    }
    return vectors;
}

// The names of the uniforms that the shader's text declares, as in "uniform vec4 _Tint;" or "uniform vec4 _theta[2];".
std::vector<std::string> DeclaredUniforms(std::string_view shader) {
    // The captured name ends at the first character that is not part of a word, so an array gives
    // its name without the brackets.
    static const std::regex kDeclaration(R"(\buniform\s+\w+\s+(\w+))");
    std::vector<std::string> names;
    for (auto match = std::cregex_iterator(shader.data(), shader.data() + shader.size(), kDeclaration);
         match != std::cregex_iterator(); ++match) {
        names.push_back((*match)[1].str());
    }
    return names;
}

// The views point into the given strings, which have to outlive them.
std::vector<std::string_view> Views(const std::vector<std::string>& names) {
    return {names.begin(), names.end()};
}

std::string ReadShader(DataFiles& data, std::string_view name, const DataNode& at) {
    if (!data.Has(name, kShaderEnding)) {
        at.Fail(fmt::format("there is no shader '{}{}'", name, kShaderEnding));
    }
    return ReadFile(data.PathOf(name, kShaderEnding)).value_or("");
}

Material::Definition ReadDefinition(DataFiles& data, std::string_view name) {
    const DataNode& document = data.Document(name, kMaterialEnding);
    document.AllowKeys({"shader", "opaque", "resolution", "seeThrough", "parameters"});
    Material::Definition definition{.name = std::string(name)};
    if (const DataNode* shader = document.Find("shader")) {
        // A shader key with nothing in it asks for no shader, while leaving the key out means the
        // shader with the material's own name.
        definition.shader = shader->IsNothing() ? "" : ReadShader(data, shader->Text(), *shader);
    } else {
        definition.shader = ReadShader(data, name, document);
    }
    if (const DataNode* opaque = document.Find("opaque")) {
        definition.opaque = opaque->Bool();
    }
    if (const DataNode* resolution = document.Find("resolution")) {
        definition.resolution = resolution->Float();
        // Put as a negation, the test also turns away a value that is not a number, for which both
        // comparisons are false.
        if (!(definition.resolution > 0 && definition.resolution <= 1)) {
            resolution->Fail("expected a share of the pixels, above 0 and up to 1");
        }
    }
    definition.names = DeclaredUniforms(definition.shader);
    if (const DataNode* parameters = document.Find("parameters")) {
        for (const DataNode& parameter : parameters->Entries()) {
            // Without a shader there is nothing to check against, so any name is taken here and
            // becomes one of the allowed names below.
            if (!definition.shader.empty() &&
                std::ranges::find(definition.names, parameter.Key()) == definition.names.end()) {
                parameter.Fail(fmt::format("its shader has no uniform '{}'{}", parameter.Key(),
                                           DidYouMean(Views(definition.names), parameter.Key())));
            }
            definition.parameters[parameter.Key()] = ReadParameter(parameter);
        }
    }
    if (definition.shader.empty()) {
        for (const auto& [parameter, value] : definition.parameters) {
            definition.names.push_back(parameter);
        }
    }
    if (const DataNode* seeThrough = document.Find("seeThrough")) {
        definition.seeThrough = seeThrough->Text();
        // This comes after the parameters are read, whatever the order of the keys in the file. A
        // uniform that the shader declares is not enough: the file has to give it a value.
        if (!definition.parameters.contains(definition.seeThrough)) {
            seeThrough->Fail("expected the name of one of its parameters");
        }
    }
    return definition;
}

}  // namespace

Material Material::Find(std::string_view name) {
    auto& materials = Use<MaterialLibrary>().materials;
    if (const auto known = materials.find(name); known != materials.end()) {
        return known->second;
    }
    DataFiles& data = World::Current().Data();
    if (!data.Has(name, kMaterialEnding)) {
        return {};
    }
    // The definition is read before anything is stored, so if reading throws, the library gains no
    // entry.
    return materials.emplace(name, Material(std::make_shared<Definition>(ReadDefinition(data, name)))).first->second;
}

std::vector<Material> Material::Found() {
    std::vector<Material> found;
    for (const auto& [name, material] : Use<MaterialLibrary>().materials) {
        found.push_back(material);
    }
    return found;
}

glm::ivec2 Material::Definition::MadeSize(Vec2 boxPixels) const {
    // Both steps keep at least one pixel: at a resolution of 0.25, a box of 101 by 0.3 pixels
    // counts as 101 by 1 and is made at 25 by 1.
    const Vec2 whole = glm::max(glm::round(boxPixels), Vec2(1));
    return glm::max(glm::round(whole * resolution), Vec2(1));
}

// The copy does not enter the library, so neither a search by name nor the list of found materials
// gives it.
Material Material::Copy() const {
    return _definition ? Material(std::make_shared<Definition>(*_definition)) : Material();
}

void Material::Definition::Require(std::string_view parameter) const {
    if (std::ranges::find(names, parameter) == names.end()) {
        throw std::invalid_argument(fmt::format("the material '{}' has no parameter '{}'{}", name, parameter,
                                                DidYouMean(Views(names), parameter)));
    }
}

Vec4 Material::GetVector(std::string_view name, size_t index) const {
    if (!_definition) {
        return Vec4(0);
    }
    _definition->Require(name);
    const auto found = _definition->parameters.find(name);
    // A uniform that is declared but was given no value reads as zero, as does an index past the
    // end of its list.
    return found != _definition->parameters.end() && index < found->second.size() ? found->second[index] : Vec4(0);
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

// The new list replaces the old one whole, even if it is shorter.
void Material::SetVectors(std::string_view name, std::vector<Vec4> values) {
    if (_definition) {
        _definition->Require(name);
        _definition->parameters[std::string(name)] = std::move(values);
    }
}

void Material::Read(const DataNode& node, const Reader&) {
    *this = node.IsNothing() ? Material() : Find(node.Text());
    // An empty handle is right only when the node asked for nothing; a name without a file is an
    // error in the data.
    if (!_definition && !node.IsNothing()) {
        node.Fail(fmt::format("there is no material '{}'", node.Text()));
    }
}

}  // namespace Engine
