#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Zorvik::Platform::Signups {
class SignupEndpoint;
}

namespace ZorvikVune::Platform {

// Signs the user's e-mail address up.
class SubmitEmail final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SubmitEmail>& schema);

    // Narrower than what mail allows: words and dots, then a host whose last part has 2 to 4 letters, or four numbers.
    static bool IsValidAddress(std::string_view address);

    // Does nothing with an address that is not valid.
    void SubmitEmailAddress(const std::string& address);

private:
    void FirstFrame() override;

    Engine::WiredEvent<> _onEmailSubmitted;
    // After the submitted event, when no sign-up service is set: the screen then says that the address went nowhere.
    Engine::WiredEvent<> _onEmailNotSent;
    Engine::Ref<Zorvik::Platform::Signups::SignupEndpoint> _emailSubmission;
};

}  // namespace ZorvikVune::Platform
