/*
 * Ties each callback to its owner's life when it is made; a null owner gives an empty life, so
 * such a callback is false from the start.
 */
#include "engine/core/callback.h"

namespace Engine {

AnyCallback::AnyCallback(Tracked* owner, void* target, ErasedCall call)
    : _life(owner ? owner->GetLife() : Life()), _owner(owner), _target(target), _call(call) {}

AnyCallback::AnyCallback(const AnyCallback& other) = default;
AnyCallback::AnyCallback(AnyCallback&& other) noexcept = default;
AnyCallback& AnyCallback::operator=(const AnyCallback& other) = default;
AnyCallback& AnyCallback::operator=(AnyCallback&& other) noexcept = default;
AnyCallback::~AnyCallback() = default;

}  // namespace Engine
