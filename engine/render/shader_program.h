#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

// A linked GL program that draws a DrawList's vertices. One that does not compile logs why, and is not valid.
class ShaderProgram {
public:
    // The fragment shader of a run.
    static std::string SourceFor(DrawList::Kind kind, const Material& material);

    // `Corners` has a vertex shader of its own; every other kind shares one.
    ShaderProgram(const std::string& fragmentSource, std::string_view name, DrawList::Kind kind = DrawList::Kind::Flat);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    bool IsValid() const { return _valid; }
    void Use(Vec2 windowPixels);

    // Gives the uniforms a material's values, and the size of the box that it fills.
    void SetParameters(const Material& material, Vec2 sizePixels) const;

    // Whether what it draws changes with the time as well as with its values.
    bool ReadsTime() const;

private:
    struct Uniform {
        std::string name;
        int location = 0;
        unsigned type = 0;
    };

    void FindUniforms();

    unsigned _program = 0;
    bool _valid = false;
    Vec2 _windowPixels;
    std::vector<Uniform> _uniforms;
};

}  // namespace Engine
