// The chosen drive mode, which outlasts the drive screen.

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace DriveModes {
namespace {

struct ChosenDriveMode final : Engine::System {
    std::string slot = "Joystick";
};

// On the parent of the modes' slots: starts with the slot that was active last.
class DriveModeMemory final : public Engine::Component {
    void FirstFrame() override {
        if (Engine::Object* slot = Owner().Find(Engine::Use<ChosenDriveMode>().slot)) {
            slot->SetActive(true);
        }
    }

    void WhenDisabled() override {
        for (const auto& slot : Owner().Children()) {
            if (slot->IsActiveSelf()) {
                Engine::Use<ChosenDriveMode>().slot = slot->Name();
            }
        }
    }
};

// Keeps its object only on the picker's tile of the chosen mode.
class ChosenDriveModeMark final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ChosenDriveModeMark>& schema) {
        schema.Field("slot", &ChosenDriveModeMark::_slot);
    }

private:
    void FirstFrame() override { Owner().SetActive(_slot == Engine::Use<ChosenDriveMode>().slot); }

    std::string _slot;
};

}  // namespace

REGISTER_COMPONENT(DriveModeMemory);
REGISTER_COMPONENT(ChosenDriveModeMark);

}  // namespace DriveModes
