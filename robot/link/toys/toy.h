#pragma once

#include <memory>
#include <string>

#include "engine/core/tracked.h"
#include "robot/link/native_handle.h"
#include "robot/link/toys/toy_types.h"

namespace Zorvik::Toys {

// A robot. It is shared, and stays readable after the registry has dropped it.
class IToy : public Engine::Tracked, public std::enable_shared_from_this<IToy> {
public:
    // 0 once the robot has been cleaned up.
    virtual NativeHandle NativeToy() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& DiscoveryString() const = 0;
    virtual ToyTypes ToyType() const = 0;
    virtual const std::string& Identifier() const = 0;
    virtual ToyStates State() const = 0;

    // Whether losing the connection now would be no accident.
    virtual bool IntentionalDisconnect() const = 0;

    virtual void SleepAndDisconnect() = 0;

    // What the registry tells the robot.
    virtual void SetState(ToyStates state) = 0;
    virtual void ToyReady() = 0;
    virtual void PutAway() = 0;
    virtual void Cleanup() = 0;

    // The robot as a command, response, notification, control accessor or model interface; null if it lacks that.
    template <class Capability>
    Capability* As() {
        return dynamic_cast<Capability*>(this);
    }
};

using ToyPtr = std::shared_ptr<IToy>;

}  // namespace Zorvik::Toys
