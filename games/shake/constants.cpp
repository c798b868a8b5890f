/*
 * Remembers the constants component that was created last and hands it out; a newer one takes the
 * place of the older without a check.
 */
#include "games/shake/constants.h"

namespace shakedown {

namespace {

Engine::Ref<ShakeDownConstants> newest;

}  // namespace

REGISTER_COMPONENT(ShakeDownConstants);

void ShakeDownConstants::Describe(Engine::Schema<ShakeDownConstants>& schema) {
    schema.Field("stringTable", &ShakeDownConstants::_stringTable);
}

ShakeDownConstants* ShakeDownConstants::This() {
    return newest.Get();
}

void ShakeDownConstants::WhenCreated() {
    newest = this;
}

}  // namespace shakedown
