/*
 * Keeps the table of objects by handle, the two scanners and the outbox that they share. The app's
 * calls change this state, while Tick moves it on with the clock and TakeDueCall hands out the
 * resulting callbacks one by one.
 */
#pragma once

#include <map>
#include <span>
#include <string>
#include <variant>

#include "native/core/control_string.h"
#include "native/core/core.h"
#include "native/core/outbox.h"
#include "native/core/scanner.h"

namespace CoreLibrary {

// Scans, connections and commands: what stands behind the ZCB_ entry points. Operations say whether they were accepted.
class Link final : public Simulation::Radio {
public:
    // The app passes these numbers. The range check on creation needs Discovery to stay first and
    // ClassicDiscovery last.
    enum class Kind { Discovery = 1, Robot = 2, ClassicDiscovery = 3 };

    ZCB_SistrCallback onSistr = nullptr;
    ZCB_ResponseCallback onResponse = nullptr;
    ZCB_FailureCallback onFailure = nullptr;

    explicit Link(Simulation::World& world);

    void Start() { _started = true; }
    void Stop();
    ZCB_Handle Create(Kind kind);
    bool Destroy(ZCB_Handle handle);
    // The answer is written only by discovery string queries to handle 0.
    bool Handle(ZCB_Handle handle, const ControlString& message, std::string& answer);
    bool Send(ZCB_Handle handle, uint8_t did, uint8_t cid, std::span<const uint8_t> payload, uint8_t target);

    void Tick() override;
    std::function<void()> TakeDueCall() override;
    void ForgetRobots() override { EndEverything(); }

private:
    // As "toychangedstate" numbers them.
    enum class State { Disconnected, Connecting, Connected, FailedConnect, Disconnecting, Corrupt, FailedInCharger };

    // Connected and Corrupt imply a robot, which Advance uses unchecked. Connecting may lack one,
    // and then fails when due.
    struct Object {
        Kind kind;
        State state = State::Disconnected;
        Simulation::Robot* robot = nullptr;  // While it is connecting or linked to one.
        Simulation::Milliseconds due{0};     // When connecting or disconnecting ends.
    };

    // Text goes to onSistr; a packet goes to onResponse or onFailure by its code.
    struct Message {
        ZCB_Handle handle;
        std::variant<std::string, Simulation::Packet> content;
    };

    bool HandleForLibrary(const ControlString& message, std::string& answer);
    bool HandleForRobot(ZCB_Handle handle, Object& object, const ControlString& message);
    void ReportPairedRobots();
    void BeginConnecting(ZCB_Handle handle, Object& object, std::string_view discoveryString);
    void FinishConnecting(ZCB_Handle handle, Object& object);
    void Advance(ZCB_Handle handle, Object& object);
    void Forward(ZCB_Handle handle, Simulation::Robot& robot);
    void Enter(ZCB_Handle handle, Object& object, State state);
    // Leaves the state as it is, so the caller must set it or erase the object.
    static void Release(Object& object);
    void EndEverything();

    Simulation::World& _world;
    Outbox<Message> _outbox;
    Scanner _scanner;
    Scanner _classicScanner;
    // Keeps its value after the scan stops.
    ZCB_Handle _classicScanHandle = 0;
    std::map<ZCB_Handle, Object> _objects;
    ZCB_Handle _lastHandle = 0;
    bool _started = false;
};

}  // namespace CoreLibrary
