/*
 * Carries the C entry points over to the Link and the Updater. Apart from ZCB_freeOutData, each
 * one ends up in With, which holds the world's lock while an action runs and makes 0 or -1 of its
 * bool. Control strings are parsed before the lock is taken.
 */
#include "native/core/core.h"

#include <cstdlib>
#include <cstring>

#include "native/core/link.h"
#include "native/core/updater.h"

using CoreLibrary::ControlString;
using CoreLibrary::Link;
using CoreLibrary::Updater;

namespace {

template <class Part>
Part& Attached() {
    // The static makes later calls reuse the part that the first one attached.
    static Part& part = Simulation::World::Instance().Attach<Part>();
    return part;
}

// Runs an action on the link or the updater under the world's lock, and turns its verdict into a result code.
template <class Part, class Action>
int32_t With(Action action) {
    // Taken before Attached is called, so the first attachment also happens under the lock, which
    // is held until the action has returned.
    const auto lock = Simulation::World::Instance().Lock();
    return action(Attached<Part>()) ? 0 : -1;
}

template <class Callback>
int32_t Register(Callback Link::*slot, Callback callback) {
    // Replaces any earlier callback. Null empties the slot but gives -1, as the verdict is whether
    // the slot now holds something.
    return With<Link>([&](Link& link) { return (link.*slot = callback) != nullptr; });
}

template <class Callback>
int32_t Unregister(Callback Link::*slot, Callback callback) {
    return With<Link>([&](Link& link) {
        // Comparing first keeps a caller from removing a callback that has since been replaced by
        // another.
        const bool registered = link.*slot == callback;
        if (registered) {
            link.*slot = nullptr;
        }
        return registered;
    });
}

template <class Part>
int32_t Call(void (Part::*operation)()) {
    // The operation returns nothing, so the verdict is fixed and the result is 0.
    return With<Part>([&](Part& part) {
        (part.*operation)();
        return true;
    });
}

}  // namespace

int32_t ZCB_SDKInit() {
    return Call(&Link::Start);
}

void ZCB_SDKFinal() {
    Call(&Link::Stop);
}

int32_t ZCB_registerReceivedSistrCallback(ZCB_SistrCallback callback) {
    return Register(&Link::onSistr, callback);
}

int32_t ZCB_unregisterReceivedSistrCallback(ZCB_SistrCallback callback) {
    return Unregister(&Link::onSistr, callback);
}

int32_t ZCB_registerReceivedAPIResponseCallback(ZCB_ResponseCallback callback) {
    return Register(&Link::onResponse, callback);
}

int32_t ZCB_unregisterReceivedAPIResponseCallback(ZCB_ResponseCallback callback) {
    return Unregister(&Link::onResponse, callback);
}

int32_t ZCB_registerAPICommandFailedCallback(ZCB_FailureCallback callback) {
    return Register(&Link::onFailure, callback);
}

int32_t ZCB_unregisterAPICommandFailedCallback(ZCB_FailureCallback callback) {
    return Unregister(&Link::onFailure, callback);
}

int32_t ZCB_sendSistr(ZCB_Handle object, const char* sistr, char** outData, int32_t* outLength) {
    const auto message = ControlString::Parse(sistr, 'b');
    std::string answer;
    // Without a parsed message Handle is not reached, and the result is -1.
    const int32_t result = With<Link>([&](Link& link) { return message && link.Handle(object, *message, answer); });
    // With either pointer null the answer is dropped, but the result still stands. An empty answer
    // gives null and length 0.
    if (outData && outLength) {
        *outData = answer.empty() ? nullptr : strdup(answer.c_str());
        *outLength = *outData ? static_cast<int32_t>(answer.size()) : 0;
    }
    return result;
}

void ZCB_freeOutData(char* outData) {
    // Pairs with strdup, which allocates with malloc; null is accepted.
    std::free(outData);
}

int32_t ZCB_sendAPICommand(ZCB_Handle robot, uint8_t did, uint8_t cid, const uint8_t* data, uint32_t length,
                           uint8_t target) {
    return With<Link>([&](Link& link) {
        // Null data is accepted only with length 0, so the span never covers memory that is not
        // there.
        return (data || length == 0) && link.Send(robot, did, cid, {data, length}, target);
    });
}

int32_t ZCB_createObject(ZCB_Handle* outObject, int32_t kind) {
    return With<Link>([&](Link& link) {
        const auto asked = static_cast<Link::Kind>(kind);
        // The range check relies on the kinds being consecutive: 1 to 3 pass, while 0 or 4 gives
        // -1 and leaves the output untouched.
        const bool valid = outObject && asked >= Link::Kind::Discovery && asked <= Link::Kind::ClassicDiscovery;
        if (valid) {
            *outObject = link.Create(asked);
        }
        return valid;
    });
}

int32_t ZCB_createToy(ZCB_Handle* outRobot) {
    return ZCB_createObject(outRobot, static_cast<int32_t>(Link::Kind::Robot));
}

int32_t ZCB_destroyObject(ZCB_Handle object) {
    return With<Link>([&](Link& link) { return link.Destroy(object); });
}

int32_t ZCB_destroyToy(ZCB_Handle robot) {
    return ZCB_destroyObject(robot);
}

int32_t FWUInit() {
    return Call(&Updater::Start);
}

void FWUFinal() {
    Call(&Updater::Stop);
}

int32_t FWUSetSistrReceivedCallback(FWUSistrCallback callback) {
    return With<Updater>([&](Updater& updater) {
        // Unlike in Register, storing null counts as success.
        updater.onSistr = callback;
        return true;
    });
}

int32_t FWUHandleSistr(const char* sistr) {
    const auto message = ControlString::Parse(sistr, 'f');
    return With<Updater>([&](Updater& updater) { return message && updater.Handle(*message); });
}
