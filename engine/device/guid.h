#pragma once

#include <string>

namespace Engine {

// A version 4 GUID in its 36-character form, drawn from the world's random numbers.
std::string NewGuid();

}  // namespace Engine
