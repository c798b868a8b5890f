/*
 * Runs the benchmarks that have a figure matching the given prefix, in turn, and succeeds only if
 * all do. Their list comes from `Tools::Benchmarks()`. Started with the probe option, the same
 * program instead plays the app whose start is being timed.
 */
#include <cstdlib>
#include <exception>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/bench/benchmark.h"
#include "tools/bench/probes.h"

namespace {

// A process of its own keeps one benchmark's memory and caches out of the next one's figures.
bool RunApart(const Tools::Benchmark& benchmark) {
    const pid_t child = fork();
    if (child == 0) {
        // A throw in here unwinds to the handler of `main` within the child, which then exits with
        // a failure that the parent sees.
        benchmark.run();
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::string_view prefix = argc > 1 ? argv[1] : "";
    // Comes before the usage check, which would turn away its two arguments and leading dash.
    if (prefix == Tools::kProbeOption && argc == 3) {
        Tools::RunAppProbe(argv[2]);
        return EXIT_SUCCESS;
    }
    if (argc > 2 || prefix.starts_with('-')) {
        fmt::print(
            "usage: zorvik-bench [NAME-PREFIX]\nPrints \"name value unit\" for each figure; see "
            "docs/performance.md.\n");
        return prefix == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    auto chosen = Tools::Benchmarks();
    std::erase_if(chosen, [&](const Tools::Benchmark& benchmark) {
        return std::ranges::none_of(benchmark.figures, [&](std::string_view name) { return name.starts_with(prefix); });
    });
    if (chosen.empty()) {
        throw std::runtime_error(fmt::format("no figure's name begins with '{}'", prefix));
    }
    std::ranges::stable_partition(chosen,
                                  [](auto& each) { return std::string_view(each.figures[0]).starts_with("floor."); });
    // Counting, unlike `all_of`, goes on to the remaining benchmarks after one fails.
    return std::ranges::count_if(chosen, RunApart) == std::ssize(chosen) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& fault) {
    fmt::print(stderr, "zorvik-bench: {}\n", fault.what());
    return EXIT_FAILURE;
}
