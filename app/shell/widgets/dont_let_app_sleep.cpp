#include "engine/device/device.h"
#include "engine/scene/world.h"

namespace ZorvikVune {
namespace {

// Keeps the screen on: a user who steers by tilting or with the robot may not touch it for minutes.
class DontLetAppSleep final : public Engine::Component {
    void FirstFrame() override { Engine::Use<Engine::Device>().SetSleepTimeout(Engine::Device::kNeverSleep); }
};

}  // namespace

REGISTER_COMPONENT(DontLetAppSleep);

}  // namespace ZorvikVune
