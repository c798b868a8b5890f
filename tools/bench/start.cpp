#include "engine/core/temporary_folder.h"
#include "tools/bench/benchmark.h"
#include "tools/bench/probes.h"

namespace Tools {
namespace {

constexpr int kStarts = 7;

// The median of so many starts of the app, each followed by a start of the plain program that makes a drawing context
// and its first empty frame, so that both meet the same load; and the median of each start over the floor's after it.
void ReportStarts(std::string_view name, const std::function<std::filesystem::path()>& profile) {
    FloorPairs starts;
    for (int start = 0; start < kStarts; ++start) {
        const double milliseconds = TimeAppStart(profile());
        starts.Add(milliseconds, TimeFloorStart());
    }
    starts.Report(name, 0.5, "ms");
}

BENCHMARK(Start, "start", "start.first") {
    const Engine::TemporaryFolder used;
    Driver({.profileFolder = used.Path()}).Play("include steps/connect.script");
    ReportStarts("start", [&] { return used.Path(); });
    std::vector<Engine::TemporaryFolder> fresh(kStarts);
    size_t next = 0;
    ReportStarts("start.first", [&] { return fresh.at(next++).Path(); });
}

}  // namespace
}  // namespace Tools
