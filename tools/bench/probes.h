#pragma once

#include <filesystem>
#include <string_view>

// What can only be measured from outside a process: how long it takes to start.
namespace Tools {

inline constexpr std::string_view kProbeOption = "--probe";

// Starts this program anew as the probe "floor" (a first empty frame) or "app" (the first screen that takes a tap), and
// gives the milliseconds until it got there.
double TimeProbe(std::string_view probe, const std::filesystem::path& profile = "-");

// What the started program does.
void RunProbe(std::string_view probe, const std::filesystem::path& profile);

// The most memory that this process has had resident, and what it has now.
double PeakMegabytes();
double ResidentMegabytes();

}  // namespace Tools
