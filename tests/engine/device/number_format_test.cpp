/*
 * Checks how a locale's name decides the decimal mark.
 */
#include "engine/device/number_format.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(NumberFormat, TheDecimalMarkFollowsTheLanguageUnlessTheRegionDiffers) {
    // German takes a comma, but the region CH overrides it. Either separator, an encoding suffix
    // and an empty name are accepted.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US", "3.46"}, {"de_DE", "3,46"}, {"pt-BR", "3,46"}, {"fr", "3,46"}, {"de_CH.UTF-8", "3.46"}, {"", "3.46"},
    };
    for (const auto& [locale, expected] : cases) {
        EXPECT_EQ(FormatDecimal(3.456, 2, locale), expected) << locale;
    }
}

}  // namespace
}  // namespace Engine
