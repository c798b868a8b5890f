#pragma once

#include <map>
#include <string>

namespace Tools {

class Driver;

// Handles the phone and the robots at random, for at least that long, and throws a Failure when the app misbehaves (see
// Watchdog). The run's seed decides all that it does, and each act is a line of the log. It leaves the app in front and
// the robots in working order.
//
// With a lasting fault, every robot has it all the while, whatever else the monkey breaks and mends.
//
// Returns the seconds that it spent in each place.
std::map<std::string, float> RunMonkey(Driver& driver, float seconds, const std::string& lastingFault = "");

}  // namespace Tools
