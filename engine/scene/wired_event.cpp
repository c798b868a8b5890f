/*
 * Turns lines of data into calls on objects and components, and makes those calls when an event is
 * invoked. ReadCall resolves one line to a target, an operation and perhaps a constant; Read
 * appends such calls, Remap redirects them after a copy, and Invoke makes them in order. A list is
 * never altered once stored: Read and Remap build a new one and swap the pointer. Copies can
 * therefore share a list, and an Invoke under way finishes the one it began with.
 */
#include "engine/scene/wired_event.h"

#include <fmt/core.h>

#include "engine/scene/component.h"
#include "engine/scene/message.h"
#include "engine/scene/object_builder.h"

namespace Engine {
namespace {

// What can be wired on every component, whatever its class describes.
const TypeInfo& CommonOperations() {
    static const TypeInfo kType = [] {
        TypeInfo type(typeid(Component));
        Schema<Component>(type).Operation("SetEnabled", &Component::SetEnabled);
        return type;
    }();
    return kType;
}

}  // namespace

void WiredCalls::Read(const DataNode& node, const Reader& reader, bool eventHasArgument) {
    std::vector<Call> calls = _calls ? *_calls : std::vector<Call>();
    if (node.IsScalar()) {
        calls.push_back(ReadCall(node, reader, eventHasArgument));
    } else {
        for (const DataNode& item : node.Items()) {
            calls.push_back(ReadCall(item, reader, eventHasArgument));
        }
    }
    _calls = std::make_shared<const std::vector<Call>>(std::move(calls));
}

// "Door:Lid.Open(2)" gives the path "Door", the component "Lid", the operation "Open" and the
// argument "2". Without a colon the path is "."; without a dot the operation is sought on the
// object itself.
WiredCalls::Call WiredCalls::ReadCall(const DataNode& node, const Reader& reader, bool eventHasArgument) {
    const std::string_view text = node.Text();
    const size_t open = text.find('(');
    const std::string_view head = text.substr(0, open);
    const size_t colon = head.find(':');
    // With no colon, npos + 1 wraps to 0 and keeps the whole head; the same holds for the dot
    // below.
    const std::string_view member = head.substr(colon + 1);
    const size_t dot = member.rfind('.');
    const std::string_view name = member.substr(dot + 1);

    Object& object = reader.ResolveObject(colon == head.npos ? "." : head.substr(0, colon), node);
    Call call{object, TypeOf<Object>().FindOperation(name)};
    if (dot != member.npos) {
        Component& component = ObjectBuilder::RequireComponent(object, member.substr(0, dot), node);
        const OperationInfo* own = component.GetTypeInfo().FindOperation(name);
        // An operation the component's own class describes wins over the common one of the same
        // name.
        call = {component, own ? own : CommonOperations().FindOperation(name)};
    }
    if (!call.operation) {
        node.Fail(fmt::format("there is no operation '{}'", member));
    }

    if (open != text.npos) {
        if (!text.ends_with(')') || !call.operation->readArgument) {
            node.Fail(fmt::format("'{}' cannot be given this argument", member));
        }
        // Drops both brackets: "Open(2)" has 7 characters with the bracket at 4, which leaves 7 -
        // 4 - 2 = 1.
        const std::string argument(text.substr(open + 1, text.size() - open - 2));
        const DataNode fragment = node.Fragment(argument);
        call.constant = call.operation->readArgument(fragment, reader);
        if (call.operation->requireName) {
            DataName name;
            name.Read(fragment, reader);
            reader.WhenRead(
                [name, &owner = *call.target.Get(), require = call.operation->requireName] { require(owner, name); });
        }
    } else if (call.operation->takesArgument && !eventHasArgument) {
        node.Fail(fmt::format("'{}' needs an argument", member));
    }
    return call;
}

void WiredCalls::Remap(const Remapping& remapping) {
    if (!_calls) {
        return;
    }
    std::vector<Call> calls = *_calls;
    for (Call& call : calls) {
        call.target = remapping(call.target.Get());
        // A constant that is itself a tracked object must follow the copy like the target; other
        // constants stay as read.
        if (Tracked* argument = call.constant ? call.constant->Target<Tracked>() : nullptr) {
            call.constant = Value(remapping(argument));
        }
    }
    _calls = std::make_shared<const std::vector<Call>>(std::move(calls));
}

void WiredCalls::Invoke(const Value& argument) const {
    const auto calls = _calls;
    if (!calls) {
        return;
    }
    for (const Call& call : *calls) {
        // A target that no longer exists is passed over. A constant from the data takes precedence
        // over the event's argument.
        if (Tracked* target = call.target.Get()) {
            Log::Guarded(target, [&] { call.operation->Call(*target, call.constant ? *call.constant : argument); });
        }
    }
}

}  // namespace Engine
