#pragma once

#include "engine/scene/component.h"

namespace ZorvikRam::Connection {

class AbstractToyConnectionStrategy;

// The connection screen, as the firmware flow sees it.
class IConnectionUiViewController {
public:
    virtual ~IConnectionUiViewController() = default;

    virtual const std::string& ConnectionStateText() const = 0;
    virtual void SetConnectionStateText(std::string text) = 0;
    virtual void StartFirmwareProgress() = 0;
    virtual void UpdateFirmwareProgress(float fraction) = 0;
    virtual void FirmwareFailed() = 0;
    virtual void FirmwareCompleted() = 0;
    virtual void ToyConnected() = 0;

    Engine::Event<IConnectionUiViewController&> ConnectionAnimationFinished;
};

// The connection screen, as a strategy sees it: it is handed the strategy to follow when connecting is enabled.
class AbstractConnectionUiViewControllerBehaviour : public Engine::Component, public IConnectionUiViewController {
public:
    virtual void Initialize(AbstractToyConnectionStrategy& strategy) = 0;
};

}  // namespace ZorvikRam::Connection
