/*
 * Keeps the colours last set for each light position and sends them to a robot in the form its
 * model takes. SetLights merges new colours into the stored list, then runs the whole list through
 * a LightSender, which sends some lights at once and gathers the rest for one LED command.
 * Brightness is loaded from preferences when a robot becomes ready, and travels as each colour's
 * alpha. Stored colours are dropped after a time without SetLights, so that later calls start
 * afresh.
 */
#include "robot/connection/lights/robot_light_applicator.h"

#include "engine/device/preferences.h"
#include "robot/commands/v1/zorvik.h"
#include "robot/commands/v2/display.h"
#include "robot/commands/v2/io.h"
#include "robot/connection/app_toy_box_singleton.h"
#include "robot/connection/helpers/instance_slot.h"
#include "robot/models/controls/led_control.h"
#include "robot/models/toy_leds.h"

namespace Plugins::ZorvikRAM::Scripts::ToyInteraction {
namespace {

namespace Commands = Zorvik::Commands;
using namespace Zorvik::Toys;
using Slot = ZorvikRam::Helpers::InstanceSlot<RobotLightApplicatorSingleton>;

// The bytes of a colour whose alpha is its brightness.
struct Rgb {
    explicit Rgb(Engine::Color color)
        : r(Byte(color.r, color.a)), g(Byte(color.g, color.a)), b(Byte(color.b, color.a)) {}

    // Truncates: a full channel at half brightness is 127.5 and gives 127. Both inputs are
    // expected within 0 to 1, or the result may not fit the byte.
    static std::uint8_t Byte(float channel, float brightness) {
        return static_cast<std::uint8_t>(Engine::TruncateToInt(brightness * (channel * 255)));
    }

    std::uint8_t r, g, b;
};

// Sends one robot its lights: those that have a command of their own at once, the others together at the end.
class LightSender {
public:
    LightSender(IToy& toy, bool isVuneUserColor) : _toy(toy), _isVuneUserColor(isVuneUserColor) {}

    // To be called for each light before SendLeds, since the gathered LEDs go out just then.
    void Add(LightPosition position, Rgb color) {
        switch (_toy.ToyType()) {
            case ToyTypes::ZorvikVune:
                return AddForVune(position, color);
            case ToyTypes::ZorvikJexo:
                return AddForJexo(position, color);
            case ToyTypes::ZorvikJexoPlus:
                return AddForJexoPlus(position, color);
            case ToyTypes::Zorvik:
            case ToyTypes::DwixPlus:
                return AddForFirstGeneration(position, color);
            case ToyTypes::Invalid:
                return;
        }
    }

    void SendLeds() const {
        // Nothing goes out if no light used the map, as when a Jexo gets just a body colour.
        if (auto* control = _toy.As<Zorvik::Controls::IToyMultiLedControl>(); control && !_leds.empty()) {
            control->MultiLedControl().SetLeds(_leds);
        }
    }

private:
    void AddForVune(LightPosition position, Rgb color) {
        using namespace ZorvikVuneToyLed;
        // Front and body share one LED here, so when both are stored the later in the list wins.
        if (position == LightPosition::Front || position == LightPosition::Body) {
            SetLed(_isVuneUserColor ? UserBodyRed : BodyRed, color);
        } else if (position == LightPosition::Back) {
            // This light takes a level and no colour; the blue byte serves as the level.
            _leds[Aiming] = color.b;
        }
    }

    void AddForJexo(LightPosition position, Rgb color) {
        using namespace ZorvikJexoToyLed;
        if (position == LightPosition::Front) {
            SetLed(FrontRed, color);
        } else if (position == LightPosition::Back) {
            SetLed(BackRed, color);
        } else if (position == LightPosition::Body) {
            using Command = Commands::Io::ISetCompressedFramePlayerOneColorCommand;
            Send(&Command::SetCompressedFramePlayerOneColor, color.r, color.g, color.b);
        }
    }

    void AddForJexoPlus(LightPosition position, Rgb color) {
        using namespace ZorvikJexoPlusToyLed;
        if (position == LightPosition::Front) {
            SetLed(FrontCenterRed, color);
        } else if (position == LightPosition::Back) {
            SetLed(RearCenterRed, color);
        } else if (position == LightPosition::Body) {
            // The body colour goes to the four corner lights together.
            for (const int red : {FrontLeftRed, FrontRightRed, RearLeftRed, RearRightRed}) {
                SetLed(red, color);
            }
        } else if (color.r == 0 && color.g == 0 && color.b == 0) {
            // Any other position means the display. Black clears it, and so does a colour dimmed
            // to 0.
            Send(&Commands::Display::IClearDisplayCommand::ClearDisplay);
        } else {
            Send(&Commands::Display::ISetDisplayColorCommand::SetDisplayColor, color.r, color.g, color.b);
        }
    }

    // Front is ignored on these models, and back takes a single brightness, again from blue.
    void AddForFirstGeneration(LightPosition position, Rgb color) {
        if (position == LightPosition::Body) {
            Send(&Commands::Zorvik::ISetMainLedCommand::SetMainLed, color.r, color.g, color.b);
        } else if (position == LightPosition::Back) {
            Send(&Commands::Zorvik::ISetBackLedBrightnessCommand::SetBackLedBrightness, color.b);
        }
    }

    // A light's green and blue are the two bits above its red.
    void SetLed(int redBit, Rgb color) {
        // With a red bit of 8, green goes to 16 and blue to 32, so a light's three bits must be
        // adjacent and in that order.
        _leds[redBit] = color.r;
        _leds[redBit << 1] = color.g;
        _leds[redBit << 2] = color.b;
    }

    // The interface is deduced from the member pointer, so naming the command selects the
    // capability; a robot without it is skipped silently.
    template <class Sender, class Interface, class... Args>
    void Send(Sender Interface::*command, Args... args) const {
        if (Interface* capability = _toy.As<Interface>()) {
            (capability->*command)(args...);
        }
    }

    IToy& _toy;
    bool _isVuneUserColor;
    std::map<int, std::uint8_t> _leds;
};

}  // namespace

REGISTER_COMPONENT(RobotLightApplicatorSingleton);

void RobotLightApplicatorSingleton::Describe(Engine::Schema<RobotLightApplicatorSingleton>& schema) {
    schema.Rank(-19).Field("resetAfterNoCommandsTimeout", &RobotLightApplicatorSingleton::_resetAfterNoCommandsTimeout);
}

Engine::Ref<RobotLightApplicatorSingleton> RobotLightApplicatorSingleton::Instance() {
    return Slot::GetOrCreate("RobotLightApplicatorSingleton");
}

// Sends all stored lights, not just those in colors, so a position set earlier is repeated until
// it is forgotten or times out. With no robot nothing is stored either.
void RobotLightApplicatorSingleton::SetLights(const LightColors& colors, IToy* toy, bool isVuneUserColor,
                                              float minBrightness) {
    if (!toy) {
        return;
    }
    for (const auto& [position, color] : colors) {
        const auto stored = std::ranges::find(_lightValues, position, &LightColors::value_type::first);
        auto& value = stored == _lightValues.end() ? _lightValues.emplace_back() : *stored;
        // Replaces the alpha given by the caller: a brightness of 0.2 with a minimum of 0.5 stores
        // 0.5.
        value = {position, color.WithAlpha(std::max(_brightness, minBrightness))};
    }
    LightSender sender(*toy, isVuneUserColor);
    for (const auto& [position, color] : _lightValues) {
        sender.Add(position, Rgb(color));
    }
    sender.SendLeds();
    _timeOfLastCommandSent = Engine::Time::RealNow();
}

// Sends nothing itself; the positions are left out of the next SetLights unless it names them
// again.
void RobotLightApplicatorSingleton::ForgetLights(std::initializer_list<LightPosition> positions) {
    std::erase_if(_lightValues,
                  [&](const auto& value) { return std::ranges::find(positions, value.first) != positions.end(); });
}

void RobotLightApplicatorSingleton::WhenCreated() {
    using ZorvikRam::Connection::AppToyBoxSingleton;
    if (Slot::Get()) {
        Engine::Log::Error("Multiple RobotLightApplicatorSingleton instances attempted.");
    } else {
        Slot::Register(*this);
    }
    AppToyBoxSingleton::Instance()->ToyReady.Subscribe(this, [this](const auto& args) { LoadBrightness(*args.Toy); });
    // Covers a robot that was connected before the subscription above was made.
    if (const ToyPtr toy = AppToyBoxSingleton::FirstToy()) {
        LoadBrightness(*toy);
    }
}

void RobotLightApplicatorSingleton::EachFrame() {
    if (Engine::Time::RealNow() - _timeOfLastCommandSent > _resetAfterNoCommandsTimeout) {
        // Clears just the memory; no command goes to the robot.
        _lightValues.clear();
    }
}

void RobotLightApplicatorSingleton::WhenDestroyed() {
    Slot::Retire(*this);
}

void RobotLightApplicatorSingleton::LoadBrightness(const IToy& toy) {
    _brightness = Engine::Use<Engine::Preferences>().GetFloat(BrightnessPrefsKey(toy), 1);
}

}  // namespace Plugins::ZorvikRAM::Scripts::ToyInteraction
