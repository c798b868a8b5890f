#include "engine/core/temporary_folder.h"
#include "tools/bench/benchmark.h"
#include "tools/bench/probes.h"

namespace Tools {
namespace {

constexpr int kStarts = 7;

BENCHMARK(Start, "start", "start.first") {
    const Engine::TemporaryFolder used;
    Driver({.profileFolder = used.Path()}).Play("include steps/connect.script");
    Report("start", Median(kStarts, [&] { return TimeProbe("app", used.Path()); }), "ms");
    Report("start.first", Median(kStarts, [] { return TimeProbe("app", Engine::TemporaryFolder().Path()); }), "ms");
}

}  // namespace
}  // namespace Tools
