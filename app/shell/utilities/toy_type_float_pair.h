#pragma once

#include <vector>

#include "engine/scene/schema.h"
#include "robot/link/toys/toy_types.h"

namespace ZorvikVune {

// One model's tuning value. Data writes a list of them as [[ZorvikVune, 0.65], [Zorvik, 0.4]].
struct ToyTypeFloatPair {
    static void Describe(Engine::Schema<ToyTypeFloatPair>& schema);

    Zorvik::Toys::ToyTypes ToyType = Zorvik::Toys::ToyTypes::Invalid;
    float FloatValue = 0;
};

// The value of the first entry for the model, else the fallback.
float ValueFor(const std::vector<ToyTypeFloatPair>& pairs, Zorvik::Toys::ToyTypes toyType, float fallback);

}  // namespace ZorvikVune
