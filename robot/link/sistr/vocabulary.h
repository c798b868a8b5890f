/*
 * Keeps the words of control strings in one place, so that the code which sends them and the code
 * which reads them agree. SistrName fills the part before the parenthesis, SistrArg the keys and
 * SistrValue the fixed values. The library uses the same words, so a changed spelling here no
 * longer matches its own.
 */
#pragma once

// The words of the bridge's control strings.
namespace Zorvik::Sistrs {

// The kinds of object that the library makes.
enum class SistrObjType { None, Discover, Toy, Classic };

namespace SistrName {
// These three carry the DiscoveryString key and are answered within the send. On Android the
// strength is read from the string itself instead.
inline constexpr char GetNameFromDiscoveryString[] = "getnameds";
inline constexpr char GetRssiFromDiscoveryString[] = "getrssids";
inline constexpr char GetIdentifierFromDiscoveryString[] = "getidds";
inline constexpr char LookForToys[] = "lookfortoys";
inline constexpr char StopLookForToys[] = "stoplookfortoys";
inline constexpr char Disconnect[] = "disconnecttoy";
inline constexpr char ToyFound[] = "toyfound";
inline constexpr char ToyChangedState[] = "toychangedstate";
inline constexpr char Connect[] = "connecttoyds";
inline constexpr char SetFilter[] = "settoyfilter";
inline constexpr char SetLogs[] = "setlogs";
// Names both the question and its answer, which adds a State pair.
inline constexpr char GetBluetoothState[] = "getbthstate";
// Sent to the robot's own handle, not to object 0.
inline constexpr char SleepAndDisconnect[] = "sleepanddisconnect";
inline constexpr char GetPairedClassicToys[] = "getpairedclassic";
inline constexpr char ClassicScanStart[] = "btscanstart";
inline constexpr char ClassicScanStop[] = "btscanstop";
inline constexpr char ClassicToyFound[] = "btscanfound";
}  // namespace SistrName

namespace SistrArg {
inline constexpr char DiscoveryString[] = "ds";
// NativeBridge sends this or Disable as the key, with the value 1.
inline constexpr char Enable[] = "enable";
inline constexpr char Disable[] = "disable";
inline constexpr char FilterName[] = "name";
inline constexpr char FilterPrefixes[] = "prefixes";
inline constexpr char FilterThreshold[] = "threshold";
inline constexpr char PairedNames[] = "commaseparatednames";
inline constexpr char State[] = "state";
inline constexpr char Timeout[] = "timeout";
}  // namespace SistrArg

namespace SistrValue {
inline constexpr char AnythingFilter[] = "any";
inline constexpr char NamePrefixFilter[] = "prefix";
inline constexpr char ProximityFilter[] = "proximity";
// The three Bluetooth states, compared exactly, so case matters.
inline constexpr char On[] = "on";
inline constexpr char Off[] = "off";
inline constexpr char NotSupported[] = "notsupported";
}  // namespace SistrValue

}  // namespace Zorvik::Sistrs
