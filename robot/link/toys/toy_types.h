/*
 * Names the robot models and connection states, and ties each model to the prefix of its robots'
 * names. A new model needs an enumerator, an entry in ENUM_NAMES, a prefix and a table row.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"

namespace Zorvik::Toys {

enum class ToyTypes { Invalid = 0, DwixPlus = 5, Zorvik = 7, ZorvikVune = 9, ZorvikJexo = 14, ZorvikJexoPlus = 18 };
ENUM_NAMES(ToyTypes, Invalid, DwixPlus, Zorvik, ZorvikVune, ZorvikJexo, ZorvikJexoPlus);

// The state of a robot's connection, numbered as the library reports it.
enum class ToyStates {
    // Counts from 0, and ToyBox casts the library's numbers straight to this type, so a state
    // inserted midway would shift all that follow.
    Disconnected,
    Connecting,
    Connected,
    FailedConnect,
    Disconnecting,
    MainAppCorrupt,
    FailedConnectInCharger,
};
ENUM_NAMES(ToyStates, Disconnected, Connecting, Connected, FailedConnect, Disconnecting, MainAppCorrupt,
           FailedConnectInCharger);

inline std::string ToString(ToyTypes type) {
    return Engine::EnumName(type);
}

// How the name that a robot advertises begins.
namespace ToyPrefix {
inline constexpr char DwixPlusPrefix[] = "DX-";
inline constexpr char ZorvikPrefix[] = "ZORVIK-";
inline constexpr char ZorvikVunePrefix[] = "ZV-";
inline constexpr char ZorvikJexoPrefix[] = "ZJ-";
inline constexpr char ZorvikJexoPlusPrefix[] = "JX-";
}  // namespace ToyPrefix

struct ToyModel {
    std::string_view prefix;
    ToyTypes type;
};

// Prefixes are in upper case because TypeFromName compares them with an upper-cased name. None
// begins another, so the order of the rows is free.
inline constexpr std::array<ToyModel, 5> kToyTypesByPrefix = {{
    {ToyPrefix::DwixPlusPrefix, ToyTypes::DwixPlus},
    {ToyPrefix::ZorvikPrefix, ToyTypes::Zorvik},
    {ToyPrefix::ZorvikVunePrefix, ToyTypes::ZorvikVune},
    {ToyPrefix::ZorvikJexoPrefix, ToyTypes::ZorvikJexo},
    {ToyPrefix::ZorvikJexoPlusPrefix, ToyTypes::ZorvikJexoPlus},
}};

}  // namespace Zorvik::Toys
