#pragma once

#include <optional>
#include <string>

#include "native/core/control_string.h"
#include "native/core/core.h"
#include "native/core/outbox.h"

namespace CoreLibrary {

// Writes firmware images to one robot at a time: what stands behind the FWU entry points. An update that does not
// succeed leaves the robot as it was.
class Updater final : public Simulation::Radio {
public:
    FWUSistrCallback onSistr = nullptr;

    explicit Updater(Simulation::World& world) : _world(world), _outbox(world) {}

    void Start() { _started = true; }
    void Stop();
    // Says whether the message was accepted.
    bool Handle(const ControlString& message);

    void Tick() override;
    std::function<void()> TakeDueCall() override;
    void ForgetRobots() override { EndTransfer(); }

private:
    struct Transfer {
        Simulation::Robot& robot;
        Simulation::Firmware firmware;
        Simulation::Milliseconds started;
    };

    void BeginTransfer();
    void EndTransfer();
    std::optional<Simulation::Firmware> ReadImages(const Simulation::ModelFacts& model) const;
    void Report(std::string_view name, std::string_view morePairs = "");
    void Finish(std::string_view outcome);

    Simulation::World& _world;
    Outbox<std::string> _outbox;
    bool _started = false;
    int _id = 0;
    std::optional<ControlString> _order;  // The "create" message, until "destroy".
    bool _finished = false;
    std::optional<Transfer> _transfer;
};

}  // namespace CoreLibrary
