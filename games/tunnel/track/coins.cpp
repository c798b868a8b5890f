/*
 * Registers two components without behaviour, Coin under the name TunnelCoin.
 */
#include "games/tunnel/track/coins.h"

namespace ZorvikVune::Games::Rivizaru {

REGISTER_COMPONENT_AS(Coin, "TunnelCoin");
REGISTER_COMPONENT(CoinGenerator);

}  // namespace ZorvikVune::Games::Rivizaru
