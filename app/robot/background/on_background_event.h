#pragma once

#include "engine/scene/component.h"

namespace ZorvikVune::RamExtensions {

// Tells when the app goes to the background, or quits.
class OnBackgroundEvent final : public Engine::Component {
public:
    static void Describe(Engine::Schema<OnBackgroundEvent>& schema);

    Engine::Event<> AppBackgrounded;

private:
    void WhenBackgroundChanged(bool inBackground) override;
    void WhenFocusChanged(bool focused) override;
    void WhenQuitting() override { Signal(); }
    void Signal();

    Engine::WiredEvent<> _onAppBackgrounded;
};

}  // namespace ZorvikVune::RamExtensions
