/*
 * Checks an e-mail address, hands it to the scene's SignupEndpoint and tells the screen through
 * wired events. FirstFrame looks the endpoint up; before that, or if there is none, submitting
 * does nothing. IsValidAddress cuts the address at '@' and '.' and lets the helpers judge the
 * pieces.
 */
#include "app/services/submit_email.h"

#include <algorithm>

#include "app/services/web/signups.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace ZorvikVune::Platform {
namespace {

using Parts = std::vector<std::string>;

// Compares plain ranges, so the result does not depend on the locale, and accented letters are
// refused.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsWord(const std::string& text) {
    // all_of holds for an empty text, so without the first test an empty piece would pass as a
    // word.
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '-'; });
}

bool IsMailbox(const std::string& text) {
    // A mailbox of one character has to be a letter: "a" passes and "7" does not, though "77"
    // does.
    return text.size() == 1 ? IsLetter(text.front()) : std::ranges::all_of(Engine::Split(text, '.'), IsWord);
}

bool IsNumericHost(const Parts& parts) {
    const auto isByte = [](const std::string& part) {
        // An unsigned char holds 0 to 255. The limit on the length refuses padded numbers such as
        // "0010".
        return part.size() <= 3 && Engine::ParseNumber<unsigned char>(part).has_value();
    };
    return parts.size() == 4 && std::ranges::all_of(parts, isByte);
}

bool IsNamedHost(const Parts& parts) {
    const auto isLabel = [](const std::string& part) { return part.size() >= 2 && IsLetter(part[0]) && IsWord(part); };
    // "mail.example.com" passes. "a.com" fails, as each label needs two characters, and
    // "example.museum" fails, as its last part has six letters.
    return parts.size() >= 2 && std::ranges::all_of(parts, isLabel) && parts.back().size() <= 4 &&
           std::ranges::all_of(parts.back(), IsLetter);
}

}  // namespace

REGISTER_COMPONENT(SubmitEmail);

void SubmitEmail::Describe(Engine::Schema<SubmitEmail>& schema) {
    schema.Field("onEmailSubmitted", &SubmitEmail::_onEmailSubmitted)
        .Field("onEmailNotSent", &SubmitEmail::_onEmailNotSent)
        .Operation("SubmitEmailAddress", &SubmitEmail::SubmitEmailAddress);
}

bool SubmitEmail::IsValidAddress(std::string_view address) {
    const Parts halves = Engine::Split(address, '@');
    const Parts host = Engine::Split(halves.back(), '.');
    // The count refuses "a@b@c", which splits into three; only with exactly two are the first and
    // last pieces the whole address.
    return halves.size() == 2 && IsMailbox(halves.front()) && (IsNumericHost(host) || IsNamedHost(host));
}

void SubmitEmail::SubmitEmailAddress(const std::string& address) {
    if (!_emailSubmission || !IsValidAddress(address)) {
        return;
    }
    Engine::Log::Info("Submitting email address");
    // Asked before the call, but the call is made either way.
    const bool sendable = _emailSubmission->HasServiceAddress();
    _emailSubmission->Email = address;
    _emailSubmission->Call();
    // Raised without a look at how the call went; it means that the address was handed over.
    _onEmailSubmitted.Invoke();
    if (!sendable) {
        _onEmailNotSent.Invoke();
    }
}

void SubmitEmail::FirstFrame() {
    _emailSubmission = Engine::World::Current().FindFirst<Zorvik::Platform::Signups::SignupEndpoint>();
    if (!_emailSubmission) {
        Engine::Log::Error("Failed to find SignupEndpoint for email submission!");
    }
}

}  // namespace ZorvikVune::Platform
