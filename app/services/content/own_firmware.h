#pragma once

#include <string_view>

#include "app/services/content/deployed_firmware.h"

// The firmware files that come with the app, with which a robot can always be updated. One that the content service
// gave and that failed to update a robot is refused for good, so that no image the app got can lock a robot out.
namespace ZorvikVune::AssetManagement::OwnFirmware {

// After an update of a robot of this model failed: each of the model's registered files that is not the app's own is
// refused, and the app's own takes its place. False if they were all the app's own, when the robot is to blame.
bool FallBack(Zorvik::Toys::ToyTypes toyType);

// Whether a file of this digest once failed to update a robot.
bool IsRefused(std::string_view md5);

// Registers the app's own file for the model and target, copied into the profile; or none, if the app has none.
void Use(Zorvik::Toys::ToyTypes toyType, Firmware::FirmwareTargets target);

}  // namespace ZorvikVune::AssetManagement::OwnFirmware
