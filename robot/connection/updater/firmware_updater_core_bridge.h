#pragma once

#include "engine/core/event.h"
#include "robot/connection/updater/sistr.h"

// The way to the native firmware updater. While it is initialised, the updater is pumped once a frame.
namespace ZorvikFirmwareUpdater::FirmwareUpdaterCoreBridge {

void InitFirmwareUpdaterCore();
void FinalFirmwareUpdaterCore();

// Dropped unless the bridge is initialised.
void SendSistr(const Sistr& sistr);

// Queues a message as one from the updater. Safe to call from any thread.
void HandleSistrReceived(const char* text);

// Raised on the main thread, in the order in which the updater spoke.
Engine::Event<const Sistr&>& SistrReceived();

}  // namespace ZorvikFirmwareUpdater::FirmwareUpdaterCoreBridge
