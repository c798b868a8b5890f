#pragma once

// Stops the link while the firmware updater has the robot, and starts it again afterwards.
namespace Zorvik::Bridge::BridgeProxy {

void InitializeCoreBridge();
void FinalizeCoreBridge();

}  // namespace Zorvik::Bridge::BridgeProxy
