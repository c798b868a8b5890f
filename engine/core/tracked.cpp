/*
 * Names things for messages through TypeName: a tracked thing by its most derived type, an empty
 * reference by the type handed in.
 */
#include "engine/core/tracked.h"

#include <stdexcept>

#include "engine/core/ref.h"
#include "engine/core/text.h"

namespace Engine {

std::string Tracked::DebugName() const {
    return TypeName(typeid(*this));
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("used an empty reference (" + TypeName(pointerType) + ")");
}

}  // namespace Engine
