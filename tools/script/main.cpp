/*
 * Plays one script named on the command line and turns a standard exception into a message on
 * stderr and a failing exit status.
 */
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "tools/bots/script_players.h"
#include "tools/driver/driver.h"
#include "tools/driver/script.h"

int main(int argc, char** argv) try {
    std::string script;
    // ParseCommandLine fills `script` while the driver is being built, so it must be declared
    // first.
    Tools::Driver driver(
        Desktop::ParseCommandLine(argc, argv, "Plays the app from a script, with no display.", &script));
    // Has to come before playing, or lines that use these commands would be unknown.
    Tools::AddPlayersToScripts();
    Tools::PlayScriptFile(driver, script);
    driver.Quit();
    return EXIT_SUCCESS;
} catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    return EXIT_FAILURE;
}
