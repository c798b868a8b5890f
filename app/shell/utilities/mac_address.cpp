/*
 * Puts a hardware address in upper case and parts its digits in pairs with dashes.
 */
#include "app/shell/utilities/mac_address.h"

#include "engine/core/text.h"

namespace ZorvikVune::MacAddressFormatter {

std::string FormatMacAddress(std::string_view address) {
    std::string formatted = Engine::ToUpper(address);
    if (!Engine::Contains(address, "-")) {
        // The step is 3 because each pass adds a dash: "A1B2C3" gets one at 2, then at 5. A single
        // character left at the end gets none.
        for (size_t index = 2; index + 1 < formatted.size(); index += 3) {
            formatted.insert(index, 1, '-');
        }
    }
    return formatted;
}

}  // namespace ZorvikVune::MacAddressFormatter
