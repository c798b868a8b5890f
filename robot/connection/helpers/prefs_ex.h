#pragma once

#include <string_view>

#include "engine/core/color.h"

// Colours in the preference store, a channel to a key.
namespace ZorvikRam::PrefsEx {

bool HasColor(std::string_view key);
Engine::Color GetColor(std::string_view key, Engine::Color defaultColor = Engine::kWhite, bool includeAlpha = false);
void SetColor(std::string_view key, Engine::Color color, bool includeAlpha = false);

}  // namespace ZorvikRam::PrefsEx
