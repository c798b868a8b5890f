#include "engine/render/shader_program.h"

#include <algorithm>
#include <utility>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

// With that z, GL clips at the nearest distance and never in the far one.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec2 aEdge;
uniform vec2 uWindow;
out vec4 vColor;
out vec2 vUv;
out vec4 vShape;
flat out vec2 vEdge;

void main() {
    gl_Position = vec4(aPosition.xy * 2.0 / uWindow - aPosition.w, aPosition.w - 2.0 * kNearest, aPosition.w);
    vColor = aColor;
    vUv = aUv;
    vShape = aShape;
    vEdge = aEdge;
})";

// Each corner of a grid takes its colour from the pixel made whose middle it is on, or from the nearest at the edges.
constexpr std::string_view kCornersShader = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 2) in vec2 aUv;
uniform vec2 uWindow;
uniform sampler2D uImage;
out vec4 vColor;
out vec2 vUv;

void main() {
    gl_Position = vec4(aPosition.xy * 2.0 / uWindow - aPosition.w, aPosition.w - 2.0 * kNearest, aPosition.w);
    ivec2 made = textureSize(uImage, 0);
    vColor = texelFetch(uImage, clamp(ivec2(aUv * vec2(made)), ivec2(0), made - 1), 0);
    vUv = aUv;
})";

constexpr std::string_view kFragmentInputs = R"(
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uImage;
uniform vec2 uSize;
uniform float uTime;
out vec4 oColor;
#line 1
)";

constexpr std::string_view kFlatShader = "void main() { oColor = vColor; }";
constexpr std::string_view kTexturedShader = "void main() { oColor = texture(uImage, vUv) * vColor; }";
constexpr std::string_view kStretchShader = "void main() { oColor = texture(uImage, vUv); }";
// The image is laid pixel for pixel, which needs no smoothing, and the picture over it is stretched.
constexpr std::string_view kOverShader = R"(
uniform sampler2D uOver;

void main() {
    vec4 over = texture(uOver, vUv);
    vec4 under = texelFetch(uImage, ivec2(vUv * vec2(textureSize(uImage, 0))), 0);
    oColor = over + under * (1.0 - over.a);
})";

constexpr std::string_view kShapeShader = R"(
in vec4 vShape;
flat in vec2 vEdge;

void main() {
    vec2 corner = abs(vUv) - vShape.xy + vShape.z;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vShape.z;
    float cover = clamp(0.5 - max(outside, -outside - vShape.w) * vEdge.x, 0.0, 1.0);
    oColor = vColor * mix(cover, cover * cover * (3.0 - 2.0 * cover), vEdge.y);
})";

// vShape holds how far inside each edge the pixel lies, times w.
constexpr std::string_view kFaceShader = R"(
in vec4 vShape;

void main() {
    vec4 inside = vShape * gl_FragCoord.w;
    oColor = vColor * clamp(1.0 + min(min(inside.x, inside.y), min(inside.z, inside.w)), 0.0, 1.0);
})";

constexpr std::string_view kRingShader = R"(
in vec4 vShape;
flat in vec2 vEdge;

void main() {
    float outside = max(length(vShape.xy) - vEdge.x, vEdge.y - length(vShape.zw));
    oColor = vColor * clamp(1.0 - outside, 0.0, 1.0);
})";

constexpr std::string_view kMaterialMain = R"(
void main() {
    vec4 shade = Shade(vUv);
    oColor = vec4(shade.rgb * shade.a, shade.a) * vColor;
})";

void Attach(GLuint program, GLenum stage, const std::string& source, std::string_view name) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 2048> reason{};
        glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
        Log::Error("The shader of {} does not compile: {}", name, reason.data());
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void Upload(GLint location, GLenum type, const std::vector<Vec4>& values) {
    const int width = type == GL_FLOAT ? 1 : static_cast<int>(type - GL_FLOAT_VEC2) + 2;
    std::vector<float> numbers;
    for (const Vec4& value : values) {
        numbers.insert(numbers.end(), &value.x, &value.x + width);
    }
    const std::array upload{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    upload.at(static_cast<size_t>(width - 1))(location, static_cast<GLsizei>(values.size()), numbers.data());
}

}  // namespace

std::string ShaderProgram::SourceFor(DrawList::Kind kind, const Material& material) {
    const std::string head = fmt::format("{}{}", kPreamble, kFragmentInputs);
    if (material) {
        return fmt::format("{}{}{}", head, material.GetDefinition()->shader, kMaterialMain);
    }
    if (kind == DrawList::Kind::Shape) {
        return head + std::string(kShapeShader);
    }
    if (kind == DrawList::Kind::Face) {
        return head + std::string(kFaceShader);
    }
    if (kind == DrawList::Kind::Ring) {
        return head + std::string(kRingShader);
    }
    if (kind == DrawList::Kind::Stretch) {
        return head + std::string(kStretchShader);
    }
    if (kind == DrawList::Kind::Over) {
        return head + std::string(kOverShader);
    }
    return head + std::string(kind == DrawList::Kind::Textured ? kTexturedShader : kFlatShader);
}

ShaderProgram::ShaderProgram(const std::string& fragmentSource, std::string_view name, DrawList::Kind kind)
    : _program(glCreateProgram()) {
    Attach(_program, GL_VERTEX_SHADER,
           fmt::format("{}const float kNearest = {:f};{}", kPreamble, kNearestDistance,
                       kind == DrawList::Kind::Corners ? kCornersShader : kVertexShader),
           name);
    Attach(_program, GL_FRAGMENT_SHADER, fragmentSource, name);
    glLinkProgram(_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    _valid = linked;
    if (_valid) {
        FindUniforms();
        // What a picture is laid over is read from the second texture unit.
        if (const GLint over = glGetUniformLocation(_program, "uOver"); over >= 0) {
            glUseProgram(_program);
            glUniform1i(over, 1);
        }
    } else {
        Log::Error("The shader of {} cannot be used", name);
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(_program);
}

void ShaderProgram::Use(Vec2 windowPixels) {
    glUseProgram(_program);
    if (std::exchange(_windowPixels, windowPixels) != windowPixels) {
        glUniform2f(glGetUniformLocation(_program, "uWindow"), windowPixels.x, windowPixels.y);
    }
}

void ShaderProgram::SetParameters(const Material& material, Vec2 sizePixels) const {
    const auto& parameters = material.GetDefinition()->parameters;
    for (const Uniform& uniform : _uniforms) {
        if (uniform.name == "uSize") {
            glUniform2f(uniform.location, sizePixels.x, sizePixels.y);
        } else if (uniform.name == "uTime") {
            glUniform1f(uniform.location, static_cast<float>(Time::Now()));
        } else if (uniform.name != "uWindow") {
            const auto given = parameters.find(uniform.name);
            Upload(uniform.location, uniform.type, given == parameters.end() ? std::vector{Vec4(0)} : given->second);
        }
    }
}

bool ShaderProgram::ReadsTime() const {
    return std::ranges::any_of(_uniforms, [](const Uniform& uniform) { return uniform.name == "uTime"; });
}

void ShaderProgram::FindUniforms() {
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, static_cast<GLuint>(index), name.size(), nullptr, &length, &type, name.data());
        if (type == GL_FLOAT || (type >= GL_FLOAT_VEC2 && type <= GL_FLOAT_VEC4)) {
            const std::string full = name.data();
            _uniforms.push_back({full.substr(0, full.find('[')), glGetUniformLocation(_program, name.data()), type});
        }
    }
}

}  // namespace Engine
