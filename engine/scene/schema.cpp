/*
 * Finds described fields and operations by name, and holds the parts of calling an operation that
 * need no template: refusing an argument of the wrong type and starting a routine.
 */
#include "engine/scene/schema.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/text.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

// The last of that name, so that a class can describe anew what its base has.
template <class Info>
const Info* FindNamed(const std::vector<Info>& infos, std::string_view name) {
    const auto at = std::find_if(infos.rbegin(), infos.rend(), [name](const Info& info) { return info.name == name; });
    return at == infos.rend() ? nullptr : &*at;
}

}  // namespace

TypeInfo::TypeInfo(const std::type_info& type) : name(TypeName(type)) {
    // Searching back from the first '<' passes over colons in template arguments:
    // "Engine::Message<Game::Hit>" becomes "Message<Game::Hit>".
    const size_t colon = name.rfind(':', name.find('<'));
    name.erase(0, colon == name.npos ? 0 : colon + 1);
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindNamed(fields, fieldName);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
    return FindNamed(operations, operationName);
}

void Detail::ThrowWrongArgument(const std::type_info& wanted) {
    throw std::invalid_argument("the operation takes an argument of type " + TypeName(wanted));
}

void Detail::StartOn(Tracked& component, Routine routine) {
    // Only a Component can run a routine; on another Tracked the cast throws std::bad_cast.
    dynamic_cast<Component&>(component).StartRoutine(std::move(routine));
}

}  // namespace Engine
