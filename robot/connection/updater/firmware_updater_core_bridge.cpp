#include "robot/connection/updater/firmware_updater_core_bridge.h"

#include <mutex>

#include "engine/scene/world.h"
#include "native/core/core.h"
#include "robot/connection/updater/sistr_constants.h"
#include "robot/link/debug/dlog.h"

namespace ZorvikFirmwareUpdater::FirmwareUpdaterCoreBridge {
namespace {

namespace DLog = Zorvik::Debug::DLog;

// The messages on their way to the main thread. They are kept apart from the queue, which a callback may outlast.
class Inbox {
public:
    void Post(std::string text) {
        const std::scoped_lock lock(_lock);
        _texts.push_back(std::move(text));
    }

    std::vector<std::string> TakeAll() {
        const std::scoped_lock lock(_lock);
        return std::exchange(_texts, {});
    }

private:
    std::mutex _lock;
    std::vector<std::string> _texts;
};

// Each frame, raises what the updater has said and then pumps it. It exists while the bridge is initialised.
class UpdaterEventQueue final : public Engine::Component {
    void EachFrame() override;
    void WhenDestroyed() override;
};

Inbox inbox;
Engine::Ref<UpdaterEventQueue> queue;

void UpdaterEventQueue::EachFrame() {
    for (const std::string& text : inbox.TakeAll()) {
        if (const auto sistr = Sistr::Parse(text)) {
            SistrReceived().Raise(*sistr);
        } else {
            DLog::Error("[FirmwareUpdaterCoreBridge] Not a message: {}", text);
        }
    }
    SendSistr({.Name = SistrConstants::kSistrNameMessagePump});
}

// The app is quitting in the middle of an update.
void UpdaterEventQueue::WhenDestroyed() {
    if (queue == this) {
        FinalFirmwareUpdaterCore();
    }
}

}  // namespace

void InitFirmwareUpdaterCore() {
    if (queue) {
        DLog::LowLevel("[FirmwareUpdaterCoreBridge] Init Skipped");
        return;
    }
    DLog::LowLevel("[FirmwareUpdaterCoreBridge] Initializing");
    FWUInit();
    inbox.TakeAll();
    queue = Engine::CreatePersistentObject("UpdaterEventQueue").Add<UpdaterEventQueue>();
    FWUSetSistrReceivedCallback(&HandleSistrReceived);
}

void FinalFirmwareUpdaterCore() {
    if (!queue) {
        DLog::LowLevel("[FirmwareUpdaterCoreBridge] Final Skipped");
        return;
    }
    DLog::LowLevel("[FirmwareUpdaterCoreBridge] Finalized");
    FWUSetSistrReceivedCallback(nullptr);
    std::exchange(queue, nullptr)->Owner().Destroy();
    FWUFinal();
}

void SendSistr(const Sistr& sistr) {
    if (queue) {
        FWUHandleSistr(sistr.ToString().c_str());
    }
}

void HandleSistrReceived(const char* text) {
    inbox.Post(text);
}

Engine::Event<const Sistr&>& SistrReceived() {
    static Engine::Event<const Sistr&> event;
    return event;
}

}  // namespace ZorvikFirmwareUpdater::FirmwareUpdaterCoreBridge
