#include "robot/connection/updater/sistr.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace ZorvikFirmwareUpdater {

std::optional<Sistr> Sistr::Parse(std::string_view text) {
    constexpr size_t kNameStart = 2;
    const size_t open = text.find('(', kNameStart);
    if (open == std::string_view::npos || open + 1 == text.size()) {
        return std::nullopt;
    }
    Sistr sistr{.Type = text.front(), .Name = std::string(text.substr(kNameStart, open - kNameStart))};
    for (const std::string& pair : Engine::Split(text.substr(open + 1, text.size() - open - 2), ';')) {
        const auto parts = Engine::Split(pair, '=');
        if (parts.size() > 1) {
            sistr.Set(parts[0], Engine::Split(parts[1], ','));
        }
    }
    return sistr;
}

std::string Sistr::ToString() const {
    std::string text = fmt::format("{}:{}(", Type, Name);
    for (const Argument& argument : Args) {
        text += fmt::format("{}={};", argument.Key, fmt::join(argument.Values, ","));
    }
    return text + ')';
}

void Sistr::Set(std::string_view key, std::vector<std::string> values) {
    const auto found = std::ranges::find(Args, key, &Argument::Key);
    if (found == Args.end()) {
        Args.push_back({std::string(key), std::move(values)});
    } else {
        found->Values = std::move(values);
    }
}

std::optional<std::string> Sistr::FirstValue(std::string_view key) const {
    const auto found = std::ranges::find(Args, key, &Argument::Key);
    return found == Args.end() || found->Values.empty() ? std::nullopt : std::optional(found->Values.front());
}

}  // namespace ZorvikFirmwareUpdater
