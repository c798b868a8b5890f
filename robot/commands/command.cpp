/*
 * Hands the payload to the toy under the target passed in; targetId isn't consulted here.
 */
#include "robot/commands/command.h"

#include "robot/link/toys/base_toy.h"

namespace Zorvik::Commands {

void Route::Send(const PayloadWriter& payload, u8 target) const {
    toy->SendApiCommand(deviceId, commandId, payload.Bytes(), target);
}

}  // namespace Zorvik::Commands
