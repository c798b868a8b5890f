#pragma once

#include <filesystem>
#include <string_view>

// What can only be measured from outside a process: how long it takes to start.
namespace Tools {

inline constexpr std::string_view kProbeOption = "--probe";

// Starts this program anew as the app, with `kProbeOption` and the profile, and gives the milliseconds until its first
// screen that takes a tap.
double TimeAppStart(const std::filesystem::path& profile);

// Starts the plain program beside this one, which makes a drawing context and its first empty frame and nothing more,
// and gives the milliseconds until it got there.
double TimeFloorStart();

// Starts that program, has it draw the floor's frame so many times, and gives the most memory that it had resident.
double FloorPeakMegabytes(int frames);

// What the app started by `TimeAppStart` does.
void RunAppProbe(const std::filesystem::path& profile);

// The most memory that this process has had resident, and what it has now.
double PeakMegabytes();
double ResidentMegabytes();

}  // namespace Tools
