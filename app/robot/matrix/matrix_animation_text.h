#pragma once

#include <string>
#include <string_view>

#include "engine/scene/reader.h"
#include "robot/models/matrix_animation.h"

namespace _Vune::Scripts::JexoMatrixAnimations {

// Reads an animation from its text, which has these four parts in this order and with just these separators:
//
//     {frames: [[[0, 1, ...], [...]], [[...], [...]]],
//     palette: [{r: 0, g: 0, b: 0}, {r: 255, g: 193, b: 69}],
//     fps: 4,
//     transition: MatrixAnimationTransition.None}
//
// A cell that is no byte is logged and left 0; any other fault throws std::invalid_argument.
Zorvik::MatrixAnimations::Animation ParseMatrixAnimation(std::string_view text);

// A .matrix.txt file, which data names by its path. The animation is called what the file is, less folder and ending.
struct MatrixAnimationFile {
    std::string name;
    Zorvik::MatrixAnimations::Animation animation;

    void Read(const Engine::DataNode& node, const Engine::Reader& reader);
};

}  // namespace _Vune::Scripts::JexoMatrixAnimations
