#pragma once

#include <array>
#include <vector>

namespace ZorvikVune::OrbitLap {

enum class ColorPattern { Grouped, Alternating };

// One ring.
struct ProgressionInfo {
    // The place in the palette of each brick's colour. Grouped colours begin at `first`; alternating ones are the
    // palette's first few, turned by `first`.
    std::vector<int> BrickColors(int first, int paletteSize) const;

    // In whole degrees, counter-clockwise from the bottom.
    float BrickAngle(int brick) const;

    int sides = 0;
    int colors = 1;
    ColorPattern colorPattern = ColorPattern::Grouped;
};

inline constexpr std::array<ProgressionInfo, 20> kLevels = [] {
    using enum ColorPattern;
    return std::array<ProgressionInfo, 20>{{
        {5, 1, Grouped},     {6, 1, Grouped},      {6, 2, Grouped},     {6, 2, Alternating},   //
        {6, 3, Grouped},     {6, 3, Alternating},  {8, 1, Grouped},     {8, 2, Grouped},       //
        {8, 2, Alternating}, {8, 4, Grouped},      {8, 4, Alternating}, {10, 1, Grouped},      //
        {10, 2, Grouped},    {10, 2, Alternating}, {10, 5, Grouped},    {10, 5, Alternating},  //
        {6, 6, Alternating}, {6, 6, Alternating},  {7, 7, Grouped},     {7, 7, Grouped},
    }};
}();

}  // namespace ZorvikVune::OrbitLap
