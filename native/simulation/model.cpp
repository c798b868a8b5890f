#include "native/simulation/model.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "native/simulation/text.h"

namespace Simulation {
namespace {

// In the order of Model. The first generation reports no revision, so its releases end in 0.
constexpr ModelFacts kModels[] = {
    {Model::Vune, "ZV-", "vune", false, 1.0f, {{{2, 4, 11}}}},
    {Model::Jexo, "ZJ-", "jexo", false, 1.5f, {{{4, 2, 41}, {4, 2, 44}}}},
    {Model::JexoPlus, "JX-", "jexoplus", false, 1.5f, {{{1, 6, 2}}}},
    {Model::DwixPlus, "DX-", "v1robot", true, 1.4f, {{{4, 20, 0}}}},
    {Model::Classic, "ZORVIK-", "classic", true, 1.2f, {{{3, 70, 0}}}},
};

}  // namespace

std::optional<Version> Version::Parse(std::string_view text) {
    const auto pieces = Split(text, '.');
    if (pieces.size() != 3) {
        return std::nullopt;
    }
    const auto major = ParseNumber<uint16_t>(pieces[0]);
    const auto minor = ParseNumber<uint16_t>(pieces[1]);
    const auto revision = ParseNumber<uint16_t>(pieces[2]);
    if (!major || !minor || !revision) {
        return std::nullopt;
    }
    return Version{*major, *minor, *revision};
}

std::string Version::Text() const {
    return fmt::format("{}.{}.{}", major, minor, revision);
}

const ModelFacts& FactsOf(Model model) {
    return kModels[static_cast<size_t>(model)];
}

const ModelFacts* FactsOfName(std::string_view robotName) {
    // With a dash added, the first robot's bare name is its prefix too.
    std::string name = std::string(robotName) + '-';
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
    for (const ModelFacts& facts : kModels) {
        if (name.starts_with(facts.prefix)) {
            return &facts;
        }
    }
    return nullptr;
}

}  // namespace Simulation
