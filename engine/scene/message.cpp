#include "engine/scene/message.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <typeindex>
#include <vector>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

// A misspelling this far from a known name, in letters changed, added or dropped, is worth pointing out.
constexpr size_t kLikelyMisspelling = 3;

std::vector<std::string_view> CollectAnsweredNames(const std::type_info& kind) {
    std::vector<std::string_view> names;
    for (const std::string& component : ComponentNames()) {
        const TypeInfo& type = FindComponentType(component)->info();
        if (kind == typeid(ObjectMessages)) {
            std::ranges::transform(type.operations, std::back_inserter(names), &OperationInfo::name);
        }
        for (const HandlerInfo& handler : type.handlers) {
            if (*handler.kind == kind) {
                names.push_back(handler.operation.name);
            }
        }
    }
    return names;
}

size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        size_t diagonal = row[0]++;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t substituted = diagonal + (letter == b[j - 1] ? 0 : 1);
            diagonal = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, substituted});
        }
    }
    return row.back();
}

std::string Suggestion(const std::vector<std::string_view>& names, std::string_view message) {
    const auto nearest = std::ranges::min_element(
        names, {}, [&](std::string_view name) { return EditDistance(ToLower(name), ToLower(message)); });
    if (nearest == names.end() || EditDistance(ToLower(*nearest), ToLower(message)) > kLikelyMisspelling) {
        return "";
    }
    return fmt::format("; did you mean '{}'?", *nearest);
}

}  // namespace

// The classes are all registered before main, so the names are gathered once.
const std::vector<std::string_view>& AnsweredNames(const std::type_info& kind) {
    static std::map<std::type_index, std::vector<std::string_view>> answered;
    const auto [at, isNew] = answered.try_emplace(kind);
    if (isNew) {
        at->second = CollectAnsweredNames(kind);
    }
    return at->second;
}

std::string ReadAnsweredMessage(const std::vector<std::string_view>& answered, bool ignoringCase,
                                const DataNode& node) {
    if (node.IsNothing()) {
        return "";
    }
    const std::string& message = node.Text();
    const bool isAnswered = std::ranges::any_of(answered, [&](std::string_view name) {
        return ignoringCase ? EqualsIgnoringCase(name, message) : name == message;
    });
    if (!isAnswered) {
        node.Fail(fmt::format("nothing answers the message '{}'{}", message, Suggestion(answered, message)));
    }
    return message;
}

}  // namespace Engine
