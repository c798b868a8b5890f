#pragma once

#include <string_view>
#include <system_error>

#include "engine/core/event.h"
#include "engine/scene/system.h"

namespace Engine {

// The phone's room for the app's files. Whatever finds it full says so here, and goes on trying; the user hears of it
// once a run, since freeing room is all there is to do.
class Storage final : public System {
public:
    static bool MeansFull(const std::error_code& error);

    // `what` is what could not be stored, for the log.
    void ReportFull(std::string_view what);

    bool WasFull() const { return _wasFull; }

    // The first time in a run that anything found the storage full.
    Event<> Full;

private:
    bool _wasFull = false;
};

}  // namespace Engine
