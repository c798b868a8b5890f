/*
 * Raises one of three events wired in data, chosen by the platform that the device service reports
 * at the moment FireEvent is called.
 */
#include "engine/device/device.h"
#include "engine/scene/world.h"

namespace ZorvikVune::Utilities {

// Raises the one of its events that is for this platform.
class PlatformSpecificEvent final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PlatformSpecificEvent>& schema) {
        schema.Field("iOS", &PlatformSpecificEvent::_iOS)
            .Field("android", &PlatformSpecificEvent::_android)
            .Field("editor", &PlatformSpecificEvent::_editor)
            .Operation("FireEvent", &PlatformSpecificEvent::FireEvent);
    }

    void FireEvent() {
        const Engine::Platform platform = Engine::Use<Engine::Device>().GetPlatform();
        if (platform == Engine::Platform::iOS) {
            _iOS.Invoke();
        } else if (platform == Engine::Platform::Android) {
            _android.Invoke();
        } else {
            // Takes whatever is neither iOS nor Android, not the editor alone, so a platform added
            // to the enum lands here until it gets a branch of its own.
            _editor.Invoke();
        }
    }

private:
    Engine::WiredEvent<> _iOS;
    Engine::WiredEvent<> _android;
    Engine::WiredEvent<> _editor;
};

REGISTER_COMPONENT(PlatformSpecificEvent);

}  // namespace ZorvikVune::Utilities
