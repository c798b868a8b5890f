#pragma once

#include <fmt/format.h>

#include "app/drivemodes/tilt/tilt_drive_command.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace ZorvikVune::Games::Rivizaru {

// For trying out steering: shows the heading of a tilt drive command.
class TiltToText final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TiltToText>& schema);

private:
    void EachFrame() override { _text->SetText(fmt::format("{}", _tilt->Heading())); }

    Engine::Ref<DriveModes::TiltDriveCommand> _tilt;
    Engine::Ref<Engine::Text> _text;
};

}  // namespace ZorvikVune::Games::Rivizaru
