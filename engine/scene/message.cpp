/*
 * Checks names in data against those that components answer, so that a wrong one fails with a
 * suggestion. ReadAnsweredMessage checks as it reads, against lists that AnsweredNames gathers per
 * kind and keeps. DataName stores its text and place instead, and Require checks them later
 * against a list the caller brings.
 */
#include "engine/scene/message.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <vector>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

std::vector<std::string_view> CollectAnsweredNames(const std::type_info& kind) {
    // The views are kept for the rest of the run, so the type descriptions they point into must
    // last as long. A name that several classes answer appears several times.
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

}  // namespace

// The classes are all registered before main, so the names are gathered once.
const std::vector<std::string_view>& AnsweredNames(const std::type_info& kind) {
    static std::map<std::type_index, std::vector<std::string_view>> answered;
    // Entries of a map do not move, so references returned earlier survive the adding of other
    // kinds.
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
        node.Fail(fmt::format("nothing answers the message '{}'{}", message, DidYouMean(answered, message)));
    }
    // The data's own spelling is returned, even where it matched only by ignoring case.
    return message;
}

void DataName::Read(const DataNode& node, const Reader&) {
    _name = node.IsNothing() ? "" : node.Text();
    // The place is also what tells Require that the name came from data.
    _place = node.Place();
}

void DataName::Require(const std::vector<std::string_view>& known, std::string_view what) const {
    // A name that code gives as the field's default is for code to answer for, when it is used.
    if (_place.empty() || _name.empty() || std::ranges::find(known, _name) != known.end()) {
        return;
    }
    throw DataError(fmt::format("{}: '{}' is not {}{}", _place, _name, what, DidYouMean(known, _name)));
}

}  // namespace Engine
