/*
 * Tells a lack of room from other errors, and logs and raises the event for just the first report
 * of a run.
 */
#include "engine/device/storage.h"

#include <cerrno>
#include <utility>

#include "engine/core/log.h"

namespace Engine {

bool Storage::MeansFull(const std::error_code& error) {
    // A used-up disk quota counts as full too; std::errc has no name for it.
    return error == std::errc::no_space_on_device || error == std::error_code(EDQUOT, std::generic_category());
}

void Storage::ReportFull(std::string_view what) {
    if (!std::exchange(_wasFull, true)) {
        Log::Error("The phone's storage is full, so {} could not be stored. It is tried again as the app goes on.",
                   what);
        Full.Raise();
    }
}

}  // namespace Engine
