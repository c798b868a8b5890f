#pragma once

#include "engine/scene/component.h"

namespace ZorvikVune::Games::Rivizaru {

// These two only mark their objects.
class Coin final : public Engine::Component {};
class CoinGenerator final : public Engine::Component {};

}  // namespace ZorvikVune::Games::Rivizaru
