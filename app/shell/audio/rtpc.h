#pragma once

#include <string>
#include <string_view>

// The sound engine's parameters, such as the two volumes, kept from run to run.
namespace ZorvikVune::AudioEvents::Rtpc {

inline constexpr float kDefaultValue = 100;

std::string GetPrefsKey(std::string_view rtpcName);
float GetValue(std::string_view rtpcName, float defaultValue = kDefaultValue);

// Stores it and applies it.
void SetValue(std::string_view rtpcName, float value);

// Applies what is stored, or else the default, and stores nothing.
void InitializeValue(std::string_view rtpcName, float defaultValue = kDefaultValue);

}  // namespace ZorvikVune::AudioEvents::Rtpc
