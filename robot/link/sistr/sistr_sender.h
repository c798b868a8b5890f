/*
 * Declares how control strings go out and come in: an implementer supplies the send and raises the
 * event.
 */
#pragma once

#include <string>

#include "engine/core/event.h"
#include "robot/link/native_handle.h"
#include "robot/link/sistr/sistr.h"

namespace Zorvik::Sistrs {

struct ReceivedSistrEventArgs {
    NativeHandle SistrObject = 0;
    ParsedSistr Sistr;
};

// Exchanges control strings with the library.
class ISistrSender {
public:
    virtual ~ISistrSender() = default;

    virtual void SendSistr(NativeHandle object, const std::string& sistr) = 0;

    // Builds the text with the type b, so that callers need to give just a name and pairs.
    void SendBridgeOperation(NativeHandle object, std::string_view name, const SistrData& data = {}) {
        SendSistr(object, SistrFactory::MakeSistr(SistrType::BridgeOperation, name, data));
    }

    Engine::Event<const ReceivedSistrEventArgs&> ReceivedSistr;
};

}  // namespace Zorvik::Sistrs
