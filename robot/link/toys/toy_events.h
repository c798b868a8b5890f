/*
 * Plain records for the registry's subscribers; robots travel as shared pointers, so a subscriber
 * may keep one.
 */
#pragma once

#include <string>
#include <vector>

#include "robot/link/toys/toy.h"

// What the registry's events carry.
namespace Zorvik::Toys::Events {

struct ToyFoundEventArgs {
    std::string ToyName;
    std::string DiscoveryString;
    int Rssi = 0;
};

struct ToyReadyEventArgs {
    ToyPtr Toy;
};

struct ToyPutAwayEventArgs {
    ToyPtr Toy;
    // The opposite of the robot's IntentionalDisconnect at the time of the event.
    bool Accidental = false;
};

struct ToyCorruptEventArgs {
    ToyPtr Toy;
};

struct ToyFailedToConnectEventArgs {
    ToyPtr Toy;
};

struct ToysPairedReceivedEventArgs {
    std::vector<std::string> PairedToyNames;
};

}  // namespace Zorvik::Toys::Events
