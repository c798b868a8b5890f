/*
 * Catches five fatal signals, writes a heading and the stack to a file, then lets the signal take
 * its former course. Start readies all that the handler needs, since little may be done inside
 * one. The handler table and the descriptor are global, so they are shared by all instances.
 */
#include "engine/device/crash_reports.h"

#include <array>
#include <csignal>
#include <string_view>

#include <execinfo.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/record_file.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

struct FatalSignal {
    int number = 0;
    std::string_view heading;
    // What was in force before Start, put back by RestoreHandlers.
    struct sigaction former {};
};

// A signal handler can reach only what is global.
std::array<FatalSignal, 5> fatalSignals{{{SIGSEGV, "Crashed with SIGSEGV\n"},
                                         {SIGABRT, "Crashed with SIGABRT\n"},
                                         {SIGBUS, "Crashed with SIGBUS\n"},
                                         {SIGFPE, "Crashed with SIGFPE\n"},
                                         {SIGILL, "Crashed with SIGILL\n"}}};
int reportFile = -1;

void RestoreHandlers() {
    for (const FatalSignal& signal : fatalSignals) {
        sigaction(signal.number, &signal.former, nullptr);
    }
}

void Report(int number) {
    // Comes first, so that the signal raised below meets the former handling and not this function
    // again.
    RestoreHandlers();
    for (const FatalSignal& signal : fatalSignals) {
        if (signal.number == number && write(reportFile, signal.heading.data(), signal.heading.size()) > 0) {
            // At most 64 frames. They go straight to the descriptor, because backtrace_symbols
            // would allocate memory, which may be what crashed.
            std::array<void*, 64> stack{};
            backtrace_symbols_fd(stack.data(), backtrace(stack.data(), stack.size()), reportFile);
        }
    }
    // The signal is blocked while its handler runs, so this one is delivered once the handler
    // returns.
    raise(number);
}

}  // namespace

CrashReports::~CrashReports() {
    if (_started) {
        // The handlers go before the file is closed, or a crash in between would write to a closed
        // descriptor.
        RestoreHandlers();
        close(reportFile);
    }
}

bool CrashReports::Start() {
    // Installing twice would save Report as its own former handler, and the raise would then lead
    // back to it.
    if (_started) {
        return true;
    }
    const std::filesystem::path file = Use<Device>().ProfileFolder() / "crashes.log";
    std::error_code error;
    FileHandle record = OpenRecord(file, error);
    if (!record) {
        Log::Warning("Cannot write crash reports to {}: {}", file.string(), error.message());
        return false;
    }
    // The descriptor has to stay open after this returns, so the handle gives it up and the
    // destructor closes it.
    reportFile = record.Release();

    // The first backtrace loads the unwinder, which is not safe to do in a handler.
    void* frame = nullptr;
    backtrace(&frame, 1);

    struct sigaction action {};
    action.sa_handler = &Report;
    for (FatalSignal& signal : fatalSignals) {
        sigaction(signal.number, &action, &signal.former);
    }
    _started = true;
    return true;
}

}  // namespace Engine
