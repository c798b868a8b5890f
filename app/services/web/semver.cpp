/*
 * Reads, writes, hashes and orders semantic versions. The parsing constructor moves one view
 * through the text: TakeRun cuts each number or identifier off its front, so the parts must be
 * taken in the order in which they are written. Comparison looks at the three numbers first and
 * goes to the pre-release identifiers when those tie.
 */
#include "app/services/web/semver.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace Zorvik::Platform {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kIdentifierCharacters = "0123456789-ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Takes a lead and the run of allowed characters after it off the text, and gives the run. With no run it takes
// nothing.
std::string_view TakeRun(std::string_view& text, std::string_view lead, std::string_view allowed) {
    if (!text.starts_with(lead)) {
        return {};
    }
    const std::string_view rest = text.substr(lead.size());
    // When all that is left is allowed, the search gives npos and substr takes everything.
    const std::string_view run = rest.substr(0, rest.find_first_not_of(allowed));
    if (!run.empty()) {
        text = rest.substr(run.size());
    }
    return run;
}

Semver::Identifiers TakeIdentifiers(std::string_view& text, std::string_view lead) {
    Semver::Identifiers identifiers;
    // The given lead opens the list and dots continue it: "-beta.2+x" gives "beta" and "2" and
    // leaves "+x" for the build identifiers.
    for (auto run = TakeRun(text, lead, kIdentifierCharacters); !run.empty();
         run = TakeRun(text, ".", kIdentifierCharacters)) {
        identifiers.emplace_back(run);
    }
    return identifiers;
}

bool IsNumeric(std::string_view identifier) {
    return identifier.find_first_not_of(kDigits) == std::string_view::npos;
}

// Numbers are compared as texts, since they may be of any length.
std::strong_ordering CompareIdentifiers(std::string_view a, std::string_view b) {
    if (IsNumeric(a) != IsNumeric(b)) {
        // The operands are swapped so that the numeric identifier comes first: "1" is below
        // "alpha".
        return IsNumeric(b) <=> IsNumeric(a);
    }
    if (!IsNumeric(a)) {
        return a <=> b;
    }
    // Leading zeros must go, since the length decides next. A text of zeros alone becomes empty,
    // so "0" and "00" are equivalent.
    a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
    b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
    // Without leading zeros the longer number is the greater, so "9" comes before "10", which a
    // plain text comparison would reverse.
    return std::pair(a.size(), a) <=> std::pair(b.size(), b);
}

}  // namespace

Semver::Semver(int major, int minor, int patch, Identifiers preRelease, Identifiers buildInfo)
    : _major(major),
      _minor(minor),
      _patch(patch),
      _preRelease(std::move(preRelease)),
      _buildInfo(std::move(buildInfo)) {}

Semver::Semver(std::string_view text) {
    std::string_view rest = text.substr(std::min(text.find_first_of(kDigits), text.size()));
    const auto takeOptionalNumber = [&] {
        const std::string_view digits = TakeRun(rest, ".", kDigits);
        // A missing part counts as 0, while digits that do not parse leave the result empty, which
        // makes the constructor throw.
        return digits.empty() ? 0 : Engine::ParseNumber<int>(digits);
    };
    const auto major = Engine::ParseNumber<int>(TakeRun(rest, "", kDigits));
    const auto minor = takeOptionalNumber();
    const auto patch = takeOptionalNumber();
    _preRelease = TakeIdentifiers(rest, "-");
    _buildInfo = TakeIdentifiers(rest, "+");
    if (!major || !minor || !patch || rest.find_first_of(kDigits) != std::string_view::npos) {
        throw std::invalid_argument(fmt::format("Invalid semver: {}", text));
    }
    _major = *major;
    _minor = *minor;
    _patch = *patch;
}

std::string Semver::ToString() const {
    return fmt::format("{}.{}.{}{}{}{}{}", _major, _minor, _patch, _preRelease.empty() ? "" : "-",
                       fmt::join(_preRelease, "."), _buildInfo.empty() ? "" : "+", fmt::join(_buildInfo, "."));
}

int Semver::GetHashCode() const {
    unsigned hash = 7;
    for (const int part : {_major, _minor, _patch}) {
        // Unsigned arithmetic wraps around, where a signed overflow would be undefined.
        hash = hash * 31 + static_cast<unsigned>(part);
    }
    return static_cast<int>(hash);
}

std::weak_ordering Semver::operator<=>(const Semver& other) const {
    // A release comes after its pre-releases.
    const auto rank = [](const Semver& v) { return std::tuple(v._major, v._minor, v._patch, v._preRelease.empty()); };
    if (rank(*this) != rank(other)) {
        return rank(*this) <=> rank(other);
    }
    // When one list is the start of the other, the shorter comes first: 1.0.0-alpha is below
    // 1.0.0-alpha.1. Two releases have empty lists and come out equivalent, even if operator==
    // tells them apart by their build identifiers.
    return std::lexicographical_compare_three_way(_preRelease.begin(), _preRelease.end(), other._preRelease.begin(),
                                                  other._preRelease.end(), &CompareIdentifiers);
}

}  // namespace Zorvik::Platform
