#pragma once

#include <cstdint>

namespace Zorvik {

// An object of the library Core. 0 is the library itself, or no object.
using NativeHandle = std::intptr_t;

}  // namespace Zorvik
