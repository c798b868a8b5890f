/*
 * Reads the options, resets the simulated robots, and runs the desk in a window; a std::exception
 * ends as a line on stderr.
 */
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "desktop/window.h"

int main(int argc, char** argv) try {
    using namespace Desktop;
    Launch launch =
        ParseCommandLine(argc, argv, "Drive and play with robot balls, simulated on a bench beside the phone.");
    if (launch.profileFolder.empty()) {
        launch.profileFolder = DefaultProfileFolder();
    }
    Simulation::Reset(launch.settings.robots, launch.settings.bluetooth);
    // Declared before the desk, so it and its context outlive the desk.
    Window window;
    Desk desk(launch, Pace::Live);
    window.Run(desk);
    return EXIT_SUCCESS;
} catch (const std::exception& fault) {
    fmt::print(stderr, "zorvik: {}\n", fault.what());
    return EXIT_FAILURE;
}
