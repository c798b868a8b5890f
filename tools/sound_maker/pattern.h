#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/data_node.h"

namespace SoundMaker {

// Notes on a grid of steps.
struct Pattern {
    struct Note {
        int step = 0;
        int steps = 1;
        std::optional<float> hertz;  // None for the layer's own pitch.
        bool accented = false;
    };

    std::vector<Note> notes;
    int steps = 0;

    // Throws a DataError.
    static Pattern Read(const Engine::DataNode& node);
};

// Of a note such as "f#3".
std::optional<float> HertzOf(std::string_view note);

}  // namespace SoundMaker
