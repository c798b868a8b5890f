/*
 * Reads per-model tuning values from data and looks them up by model.
 */
#include "app/shell/utilities/toy_type_float_pair.h"

#include <algorithm>

namespace ZorvikVune {

void ToyTypeFloatPair::Describe(Engine::Schema<ToyTypeFloatPair>& schema) {
    schema.Field("ToyType", &ToyTypeFloatPair::ToyType).Field("FloatValue", &ToyTypeFloatPair::FloatValue);
}

// The search is linear and stops at the first match, so a later duplicate has no effect. An empty
// list gives the fallback.
float ValueFor(const std::vector<ToyTypeFloatPair>& pairs, Zorvik::Toys::ToyTypes toyType, float fallback) {
    const auto pair = std::ranges::find(pairs, toyType, &ToyTypeFloatPair::ToyType);
    return pair == pairs.end() ? fallback : pair->FloatValue;
}

}  // namespace ZorvikVune
