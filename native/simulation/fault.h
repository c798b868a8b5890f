#pragma once

#include <array>
#include <string_view>

namespace Simulation {

enum class Fault {
    ConnectFails,    // Every attempt to connect fails.
    InCharger,       // It refuses new connections, and reports that it is charging.
    Corrupt,         // Its main firmware is corrupt, until an update succeeds.
    NoAnswer,        // It is seen, but an attempt to connect never ends.
    Drops,           // Its link drops when it has been up for 3 s.
    CommandsFail,    // Every command fails.
    ShortReplies,    // Every reply with data lacks its last byte.
    Silent,          // It neither replies nor streams.
    UpdateFails,     // An update fails halfway.
    UpdateCorrupts,  // An update seems to succeed, but leaves it corrupt.
    GarbledReplies   // Each reply and notice is mangled: cut short, emptied, lengthened, changed, or all 0x00 or 0xFF.
};

// In the order of Fault.
constexpr std::array<std::string_view, 11> kFaultNames = {
    "connect-fails", "in-charger", "corrupt",      "no-answer",       "drops",           "commands-fail",
    "short-replies", "silent",     "update-fails", "update-corrupts", "garbled-replies",
};

}  // namespace Simulation
