#pragma once

// The vocabulary of the firmware updater's messages.
namespace ZorvikFirmwareUpdater::SistrConstants {

inline constexpr char kSistrTypeConnection = 'c';
inline constexpr char kSistrTypeFirmware = 'f';

// The names of messages.
inline constexpr const char* kSistrNameConnect = "connect";
inline constexpr const char* kSistrNameDisconnect = "disconnect";
inline constexpr const char* kSistrNameRobotChangedState = "robotChangedState";
inline constexpr const char* kSistrNameGetBluetoothState = "getbthstate";
inline constexpr const char* kSistrNameCreate = "create";
inline constexpr const char* kSistrNameCreated = "created";
inline constexpr const char* kSistrNameDestroy = "destroy";
inline constexpr const char* kSistrNameDestroyed = "destroyed";
inline constexpr const char* kSistrNameStart = "start";
inline constexpr const char* kSistrNameStop = "stop";
inline constexpr const char* kSistrNameReset = "reset";
inline constexpr const char* kSistrNameCancel = "cancel";
inline constexpr const char* kSistrNameCancelled = "cancelled";
inline constexpr const char* kSistrNameSucceeded = "succeeded";
inline constexpr const char* kSistrNameFailed = "failed";
inline constexpr const char* kSistrNameProgress = "progress";
inline constexpr const char* kSistrNameWaiting = "waiting";
inline constexpr const char* kSistrNameInterrupt = "interrupt";
inline constexpr const char* kSistrNameMessagePump = "messagepump";

// The keys of their arguments.
inline constexpr const char* kSistrArgId = "id";
inline constexpr const char* kSistrArgType = "type";
inline constexpr const char* kSistrArgName = "name";
inline constexpr const char* kSistrArgMac = "mac";
inline constexpr const char* kSistrArgState = "state";
inline constexpr const char* kSistrArgNordicPath = "nordicpath";
inline constexpr const char* kSistrArgNordicImage = "nordicimage";
inline constexpr const char* kSistrArgStPath = "stpath";
inline constexpr const char* kSistrArgStImage = "stimage";
inline constexpr const char* kSistrArgAudioPath = "audiopath";
inline constexpr const char* kSistrArgAudioStartBlock = "audiostartblock";
inline constexpr const char* kSistrArgAudioImage = "audioimage";
inline constexpr const char* kSistrArgValue = "value";
inline constexpr const char* kSistrArgAnimationDataMapPath = "animationDataMapPath";
inline constexpr const char* kSistrArgAnimationDataPath = "animationDataPath";
inline constexpr const char* kSistrArgDiscoveryString = "ds";
inline constexpr const char* kSistrArgThrottle = "throttle";
inline constexpr const char* kSistrArgDelay = "delay";
inline constexpr const char* kSistrArgJexoPlusManifestHeaderPath = "jexoplusmanifestheaderpath";
inline constexpr const char* kSistrArgJexoPlusManifestCrcTablePath = "jexopluscrctablepath";
inline constexpr const char* kSistrArgJexoPlusImagePath = "jexoplusimagepath";

// Values: kinds of robot, then states.
inline constexpr const char* kSistrValueQzt = "qzt";
inline constexpr const char* kSistrValueKx5 = "kx5";
inline constexpr const char* kSistrValueV1Robot = "v1robot";
inline constexpr const char* kSistrValueVune = "vune";
inline constexpr const char* kSistrValueJexo = "jexo";
inline constexpr const char* kSistrValueJexoPlus = "jexoplus";
inline constexpr const char* kSistrValueClassic = "classic";
inline constexpr const char* kSistrValueDisconnected = "disconnected";
inline constexpr const char* kSistrValueConnecting = "connecting";
inline constexpr const char* kSistrValueConnected = "connected";
inline constexpr const char* kSistrValueOff = "off";
inline constexpr const char* kSistrValueOn = "on";

}  // namespace ZorvikFirmwareUpdater::SistrConstants
