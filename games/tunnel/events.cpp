/*
 * Sends graph events whose payload is text, so the two flags travel as the words "true" and
 * "false", while Show passes its string on unchanged.
 */
#include "games/tunnel/events.h"

#include "engine/graph/graph_owner.h"

namespace ZorvikVune::Games::Rivizaru {

void RobotDisplay::SetCharged(bool charged) {
    Engine::GraphOwner::SendGlobalEvent("QEL_Charged", charged ? "true" : "false");
}

void RobotDisplay::SetBoosted(bool boosted) {
    Engine::GraphOwner::SendGlobalEvent("QEL_Boosted", boosted ? "true" : "false");
}

void RobotDisplay::Show(const std::string& happening) {
    Engine::GraphOwner::SendGlobalEvent("TriggerDisplayStateChange", happening);
}

}  // namespace ZorvikVune::Games::Rivizaru
