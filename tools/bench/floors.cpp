// What the machine needs to do the least, in plain GL. The limits of all other figures are multiples of these.

#include <GLES3/gl3.h>

#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "tools/bench/benchmark.h"
#include "tools/bench/probes.h"

namespace Tools {
namespace {

using Engine::Vec2;
using Engine::Vec4;

constexpr int kStarts = 7;
constexpr int kFrames = 600;
constexpr int kSprites = 500;
constexpr int kSpritePixels = 48;

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 vertex;
out vec2 uv;
void main() {
    gl_Position = vec4(vertex.xy, 0.0, 1.0);
    uv = vertex.zw;
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() {
    color = texture(picture, uv);
})";

void UseProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

void UsePicture() {
    std::vector<std::uint32_t> pixels(kSpritePixels * kSpritePixels);
    std::ranges::generate(pixels, [] { return static_cast<std::uint32_t>(Engine::Random::Bits()); });
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSpritePixels, kSpritePixels, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Gives the number of vertices: those of a background, then of the sprites.
GLsizei UseQuads() {
    std::vector<Vec4> vertices;
    const auto add = [&](Vec2 origin, Vec2 size) {
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
            vertices.emplace_back((origin + corner * size) / Engine::kScreenSize * 2.0f - 1.0f, corner);
        }
    };
    add({}, Engine::kScreenSize);
    for (int i = 0; i < kSprites; ++i) {
        const Vec2 share{Engine::Random::Value(), Engine::Random::Value()};
        add(share * (Engine::kScreenSize - Vec2(kSpritePixels)), Vec2(kSpritePixels));
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vec4)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    return static_cast<GLsizei>(vertices.size());
}

// Made without taking the place of the context that is current.
std::unique_ptr<Engine::OffscreenContext> MakeContext() {
    const Engine::OffscreenContext::Scope keep;
    return std::make_unique<Engine::OffscreenContext>(Engine::kScreenWidth, Engine::kScreenHeight);
}

}  // namespace

FloorFrame::FloorFrame() : _context(MakeContext()) {
    const Engine::OffscreenContext::Scope current(*_context);
    UseProgram();
    UsePicture();
    _vertexCount = UseQuads();
    // So that the first frame timed is not the first that the driver meets.
    Time();
}

double FloorFrame::Time() const {
    const Engine::OffscreenContext::Scope current(*_context);
    const Stopwatch stopwatch;
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, _vertexCount);
    glFinish();
    return stopwatch.Milliseconds();
}

namespace {

BENCHMARK(Floors, "floor.start", "floor.frame", "floor.memory") {
    Report("floor.start", Median(kStarts, TimeFloorStart), "ms");
    const FloorFrame floor;
    Report("floor.frame", Median(kFrames, [&] { return floor.Time(); }), "ms");
    Report("floor.memory", PeakMegabytes(), "MB");
}

}  // namespace
}  // namespace Tools
