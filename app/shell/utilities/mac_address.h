#pragma once

#include <string>
#include <string_view>

namespace ZorvikVune::MacAddressFormatter {

// "a1b2c3" as "A1-B2-C3". A text that has a dash is only put in upper case.
std::string FormatMacAddress(std::string_view address);

}  // namespace ZorvikVune::MacAddressFormatter
