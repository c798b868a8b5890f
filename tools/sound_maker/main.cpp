// Makes the sounds of one .sounds.yaml file, each as a WAVE file named after its event in lower case.

#include <fstream>

#include <fmt/format.h>

#include "engine/audio/wave_file.h"
#include "engine/core/text.h"
#include "tools/sound_maker/mix.h"

namespace {

// Recipes are made in the order of the file and the first error ends the run, leaving the files
// written before it in place. Names that differ only in case share a path, so the later one
// replaces the earlier.
void MakeSounds(const Engine::DataNode& instruments, const Engine::DataNode& recipes,
                const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const Engine::DataNode& node : recipes.Entries()) {
        const auto recipe = SoundMaker::ReadRecipe(node, instruments);
        if (!recipe) {
            continue;
        }
        const SoundMaker::Samples samples = SoundMaker::Mix(*recipe);
        if (samples.empty()) {
            node.Fail("the sound is silent");
        }
        const auto path = folder / (Engine::ToLower(node.Key()) + ".wav");
        // The flush pushes the buffered bytes out while the stream's state can still be tested.
        // Left to the destructor, a failed last write, as on a full disk, would go unnoticed.
        if (!(std::ofstream(path, std::ios::binary)
              << Engine::EncodeWave(samples, SoundMaker::kSampleRate) << std::flush)) {
            throw std::runtime_error("Cannot write " + path.string());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The program's own name counts as the first argument. Wrong usage exits with 2, a failure
    // while making the sounds with 1.
    if (argc != 4) {
        fmt::print(stderr, "Usage: {} INSTRUMENTS RECIPES FOLDER\n", argv[0]);
        return 2;
    }
    try {
        MakeSounds(Engine::DataNode::Load(argv[1]), Engine::DataNode::Load(argv[2]), argv[3]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
