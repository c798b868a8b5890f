/*
 * Passes both calls straight to NativeBridge, which ignores a repeated start or stop.
 */
#include "robot/link/bridge/bridge_proxy.h"

#include "robot/link/bridge/native_bridge.h"

namespace Zorvik::Bridge::BridgeProxy {

void InitializeCoreBridge() {
    NativeBridge::Init();
}

void FinalizeCoreBridge() {
    NativeBridge::Final();
}

}  // namespace Zorvik::Bridge::BridgeProxy
