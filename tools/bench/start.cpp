#include "engine/core/temporary_folder.h"
#include "tools/bench/benchmark.h"
#include "tools/bench/probes.h"

namespace Tools {
namespace {

constexpr int kStarts = 7;

// The median of so many starts of the app, each after a start of the floor's empty frame, which is reported too: then
// both meet the same load. start.ratio is the one over the other.
void ReportStarts(std::string_view name, const std::function<std::filesystem::path()>& profile) {
    std::vector<double> floors;
    std::vector<double> starts;
    for (int start = 0; start < kStarts; ++start) {
        floors.push_back(TimeProbe("floor"));
        starts.push_back(TimeProbe("app", profile()));
    }
    const double median = Percentile(starts, 0.5);
    const double floorMedian = Percentile(floors, 0.5);
    Report(name, median, "ms");
    Report(fmt::format("{}.floor", name), floorMedian, "ms");
    Report(fmt::format("{}.ratio", name), median / floorMedian, "x");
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
