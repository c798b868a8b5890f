/*
 * Links components to the current world: changes of state go to its life cycle, routines and
 * delayed calls to its scheduler. Messages are matched by name with the operations in the type
 * info. Beside that stands a registry from names to getters of types, filled while statics are
 * initialised and searched by name afterwards.
 */
#include "engine/scene/component.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

using Registry = std::map<std::string, const ComponentType& (*)(), std::less<>>;

// A static inside a function is built on first use. Registrations come from the statics of other
// .cpp files, in no fixed order, and a map at namespace scope might not exist yet.
Registry& Registered() {
    static Registry registry;
    return registry;
}

Scheduler& TheScheduler() {
    return World::Current().GetScheduler();
}

}  // namespace

std::string Component::DebugName() const {
    return _owner ? _owner->DebugName() + ":" + GetTypeInfo().name : Tracked::DebugName();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before creation only the flag changes, and no current world is needed.
    if (_created) {
        World::Current().GetLifeCycle().Update(*this);
    }
}

void Component::Destroy() {
    World::Current().GetLifeCycle().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_owner->IsActive()) {
        Log::Warning("{}: a routine cannot start on an inactive object", DebugName());
        return {};
    }
    // Set before the start, since the routine runs at once and may itself call StopAllRoutines,
    // which does nothing while the flag is false.
    _hasRoutines = true;
    return TheScheduler().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) {
        TheScheduler().StopRoutinesOf(*this);
    }
}

void Component::CallLater(float seconds, Callback<> call, float periodSeconds) {
    TheScheduler().CallLater(std::move(call), seconds, periodSeconds);
}

void Component::CancelCalls(const Callback<>& call) {
    TheScheduler().Cancel(call);
}

bool Component::IsCallPending(const Callback<>& call) const {
    return TheScheduler().IsPending(call);
}

void Component::CancelAllCalls() {
    TheScheduler().CancelCallsOf(*this);
}

void Component::Receive(std::string_view message, const Value& argument) {
    if (const OperationInfo* operation = GetTypeInfo().FindOperation(message)) {
        Log::Guarded(this, [&] { operation->Call(*this, argument); });
    }
}

const OperationInfo& Component::RequireOperation(std::string_view name) const {
    const TypeInfo& type = GetTypeInfo();
    if (const OperationInfo* operation = type.FindOperation(name)) {
        return *operation;
    }
    std::vector<std::string_view> known;
    std::ranges::transform(type.operations, std::back_inserter(known), &OperationInfo::name);
    throw std::invalid_argument(fmt::format("{} has no operation '{}'{}", DebugName(), name, DidYouMean(known, name)));
}

bool RegisterComponent(std::string_view name, const std::type_info& type, const ComponentType& (*get)()) {
    const std::string key = name.empty() ? TypeInfo(type).name : std::string(name);
    // The getter is stored uncalled, so registering builds no type. A name used twice throws,
    // which during static initialisation ends the program before main.
    if (!Registered().emplace(key, get).second) {
        throw std::logic_error("two components are registered as " + key);
    }
    return true;
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto at = Registered().find(name);
    return at == Registered().end() ? nullptr : &at->second();
}

std::vector<std::string> ComponentNames() {
    std::vector<std::string> names;
    for (const auto& [name, get] : Registered()) {
        names.push_back(name);
    }
    return names;
}

}  // namespace Engine
