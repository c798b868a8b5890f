// Writes the images of every model's current firmware into a folder, as TYPE_TARGET.fw.

#include <fstream>

#include <fmt/format.h>

#include "native/simulation/firmware_image.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "Usage: {} FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const Simulation::FirmwareTarget& target : Simulation::FirmwareTargets()) {
        const Simulation::ModelFacts& model = Simulation::FactsOf(target.model);
        // Each row of the target table makes one file, so Jexo gets two and JexoPlus three. The
        // version comes from the processor that the row names, which is why the three files of
        // JexoPlus carry the same one.
        const Simulation::FirmwareImage image{std::string(model.type), std::string(target.name),
                                              model.release[target.processor]};
        const auto path = folder / fmt::format("{}_{}.fw", image.type, image.target);
        // Flushing before the stream is tested brings a full disk to light here; the temporary
        // closes only after the test.
        if (!(std::ofstream(path, std::ios::binary) << image.Encode() << std::flush)) {
            fmt::print(stderr, "Cannot write {}\n", path.string());
            return 1;
        }
    }
    return 0;
}
