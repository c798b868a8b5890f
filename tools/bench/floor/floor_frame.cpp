/*
 * Sets up and draws a fixed load for the graphics driver: one textured background quad and many
 * small blended ones, in a single draw call. The constructor builds the program, picture and
 * vertex buffer and leaves them bound. Draw binds nothing itself, so the same context must be
 * current, with that state untouched, whenever it runs.
 */
#include "tools/bench/floor/floor_frame.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

namespace Tools::Floor {
namespace {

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

constexpr auto kWide = static_cast<float>(kWidthPixels);
constexpr auto kHigh = static_cast<float>(kHeightPixels);
constexpr auto kSprite = static_cast<float>(kSpritePixels);

// Across, up, and the picture's u and v.
using Vertex = std::array<float, 4>;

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

void UsePicture(std::mt19937& random) {
    // One random number a pixel fills all four channels, so alpha varies too and the blending has
    // real mixing to do.
    std::vector<std::uint32_t> pixels(kSpritePixels * kSpritePixels);
    std::ranges::generate(pixels, random);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSpritePixels, kSpritePixels, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default filter reads mipmaps, which this texture does not have; without this line it
    // would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Gives the number of vertices: those of a background, then of the sprites.
int UseQuads(std::mt19937& random) {
    std::vector<Vertex> vertices;
    const auto add = [&](float left, float bottom, float width, float height) {
        // Two triangles that share the diagonal from the lower left to the upper right corner, six
        // vertices a quad.
        for (const auto& [u, v] : {std::pair(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
            const auto across = static_cast<float>(u);
            const auto up = static_cast<float>(v);
            // Pixels become clip coordinates from -1 to 1: across a width of 720, 0 gives -1, 360
            // gives 0 and 720 gives 1.
            vertices.push_back(
                {(left + across * width) / kWide * 2 - 1, (bottom + up * height) / kHigh * 2 - 1, across, up});
        }
    };
    add(0, 0, kWide, kHigh);
    std::uniform_real_distribution<float> share(0, 1);
    for (int i = 0; i < kSprites; ++i) {
        // The range stops a sprite's size short of the edge, so each lies wholly on the surface:
        // left stays within 720 - 48 = 672.
        add(share(random) * (kWide - kSprite), share(random) * (kHigh - kSprite), kSprite, kSprite);
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    return static_cast<int>(vertices.size());
}

}  // namespace

Frame::Frame() {
    // Left at its default seed, so that each run draws the same load. The picture takes its
    // numbers first; swapping the two calls would change both.
    std::mt19937 random;
    UseProgram();
    UsePicture(random);
    _vertexCount = UseQuads(random);
}

void Frame::Draw() const {
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, _vertexCount);
    // Without this the call could return while the drawing is still queued, and a stopwatch around
    // it would miss the work.
    glFinish();
}

}  // namespace Tools::Floor
