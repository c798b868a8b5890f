#pragma once

#include <string>

#include "app/services/web/endpoint.h"

namespace Zorvik::Platform::Signups {

// The sign-up service, with the secret that its requests are signed with and the id that it last gave the user.
class SignupsService final : public ServiceBehaviour {
public:
    const std::string& Id() const { return _id; }
    void StoreId(std::string id);

    std::string Secret;

private:
    void WhenCreated() override;
    std::string RootIn(const Topology& topology) const override { return topology.Signups(); }

    std::string _id;
};

// Posts to the sign-up service, with a digest of the secret and the body in a header.
class SignedEndpoint : public EndpointBehaviour<SignupsService> {
public:
    std::string Signature(const std::string& body) const;

protected:
    static JSON::Node SignupBody(const std::string& email, JSON::Node event);

private:
    std::string Method() const override { return "POST"; }
    std::string Path() const override { return "/v2/signups/signup"; }
    void Sign(Engine::HttpRequest& request) const final;
    void Failure(const std::string& message) override;
};

// Signs an e-mail address up, and keeps the id in the reply.
class SignupEndpoint final : public SignedEndpoint {
public:
    std::string Email;

private:
    std::optional<JSON::Node> Body() override { return SignupBody(Email, "SignUp_Tumblo"); }
    void Ok(const std::string& body) override;
    void Created(const std::string& body) override { Ok(body); }
    void Accepted(const std::string& body) override { Ok(body); }
};

}  // namespace Zorvik::Platform::Signups
