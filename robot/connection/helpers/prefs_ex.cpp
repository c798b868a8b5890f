/*
 * Spreads a colour over separate float entries in the preference store, since each channel has its
 * own key. Reading and writing build the keys through the same helper, so they have to agree on
 * its format.
 */
#include "robot/connection/helpers/prefs_ex.h"

#include "engine/device/preferences.h"
#include "engine/scene/world.h"

namespace ZorvikRam::PrefsEx {
namespace {

std::string KeyOf(std::string_view key, char channel) {
    // For the key "trail" and channel 'r' this gives "trail_c.r".
    return fmt::format("{}_c.{}", key, channel);
}

}  // namespace

bool HasColor(std::string_view key) {
    // Red stands for the whole colour, because SetColor writes it on each call.
    return Engine::Use<Engine::Preferences>().Has(KeyOf(key, 'r'));
}

Engine::Color GetColor(std::string_view key, Engine::Color defaultColor, bool includeAlpha) {
    const auto& preferences = Engine::Use<Engine::Preferences>();
    // Each channel falls back to its own default if its key is absent.
    return {preferences.GetFloat(KeyOf(key, 'r'), defaultColor.r),
            preferences.GetFloat(KeyOf(key, 'g'), defaultColor.g),
            preferences.GetFloat(KeyOf(key, 'b'), defaultColor.b),
            includeAlpha ? preferences.GetFloat(KeyOf(key, 'a'), defaultColor.a) : defaultColor.a};
}

void SetColor(std::string_view key, Engine::Color color, bool includeAlpha) {
    auto& preferences = Engine::Use<Engine::Preferences>();
    preferences.SetFloat(KeyOf(key, 'r'), color.r);
    preferences.SetFloat(KeyOf(key, 'g'), color.g);
    preferences.SetFloat(KeyOf(key, 'b'), color.b);
    // Alpha stored earlier is left as it was when it is not included.
    if (includeAlpha) {
        preferences.SetFloat(KeyOf(key, 'a'), color.a);
    }
}

}  // namespace ZorvikRam::PrefsEx
