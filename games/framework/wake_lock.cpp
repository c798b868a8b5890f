/*
 * Swaps the device's sleep time-out for never while held and keeps the first value it found, so a
 * repeated hold cannot save kNeverSleep over it and a second release does nothing.
 */
#include "games/framework/wake_lock.h"

#include <utility>

#include "engine/device/device.h"
#include "engine/scene/world.h"

namespace ZorvikVune::Games {

void WakeLock::Hold() {
    auto& device = Engine::Use<Engine::Device>();
    _oldSleepTimeout = _oldSleepTimeout.value_or(device.SleepTimeout());
    device.SetSleepTimeout(Engine::Device::kNeverSleep);
}

void WakeLock::Release() {
    if (const auto timeout = std::exchange(_oldSleepTimeout, std::nullopt)) {
        Engine::Use<Engine::Device>().SetSleepTimeout(*timeout);
    }
}

}  // namespace ZorvikVune::Games
