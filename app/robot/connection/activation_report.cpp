#include <list>

#include "app/robot/firmware/reconnect_updated_toys.h"
#include "app/services/app_version.h"
#include "app/services/service_settings.h"
#include "app/services/warehouse/publish_endpoints.h"
#include "app/services/web/timestamp.h"
#include "app/shell/utilities/mac_address.h"
#include "app/shell/utilities/toy_interface_utility.h"
#include "engine/device/analytics.h"
#include "engine/device/guid.h"
#include "engine/scene/world.h"
#include "robot/commands/v1/core.h"
#include "robot/commands/v1/zorvik.h"
#include "robot/commands/v2/factory_test.h"
#include "robot/commands/v2/system_info.h"

namespace ZorvikVune::Platform {
namespace {

namespace Commands = Zorvik::Commands;
namespace JSON = Zorvik::Platform::JSON;
namespace Warehouse = Zorvik::Platform::Warehouse;
using Warehouse::BotId;
using Zorvik::Toys::IToy;
using Zorvik::Toys::ToyTypes;

constexpr int kDwixChassisId = 5;

BotId BotIdOf(ToyTypes toyType, int chassis) {
    switch (toyType) {
        case ToyTypes::DwixPlus:
            return BotId::DWIXPlus;
        case ToyTypes::Zorvik:
            return chassis == kDwixChassisId ? BotId::DWIX : BotId::Zorvik2;
        case ToyTypes::ZorvikVune:
            return BotId::ZorvikVune;
        case ToyTypes::ZorvikJexo:
            return BotId::Jexo;
        default:
            return BotId::Mock;
    }
}

Engine::HttpRequest EventApiRequest(const std::string& root, const Warehouse::BotProfile& bot) {
    const JSON::Object properties{{"AppVersion", AssetManagement::AppVersion::CurrentVersion().ToString()},
                                  {"MACAddress", bot.MACAddress},
                                  {"FcbCrc", bot.FcbCrc},
                                  {"Model", std::to_string(bot.Model)},
                                  {"Chassis", std::to_string(bot.Chassis)},
                                  {"BotID", Engine::EnumName(bot.BotID)},
                                  {"SKU", bot.SKU}};
    const JSON::Object event{{"event_type", "Connect"},
                             {"device_id", Engine::Use<Engine::Analytics>().DeviceId()},
                             {"event_properties", properties}};
    return Engine::HttpRequest::Form(Zorvik::Platform::RequestUrl(root, "/httpapi"),
                                     {{"api_key", ServiceSettings::GetForDeployTarget(ServiceSettings::kEventApiKey)},
                                      {"event", JSON::Node(JSON::Array{event}).ToJson()}});
}

Engine::Routine LogOutcome(Engine::Transfer transfer) {
    co_await transfer.Finished();
    Engine::Log::Info("{}", transfer.Reply().error.empty() ? transfer.Reply().body : transfer.Reply().error);
}

}  // namespace

// Asks a newly connected robot who it is, and reports its activation to the warehouse and to the event API.
class RobotActivationInfoCollectorBehaviour final : public Warehouse::ProfilerBehaviour {
public:
    static void Describe(Engine::Schema<RobotActivationInfoCollectorBehaviour>& schema) {
        schema.Field("toyUpdater", &RobotActivationInfoCollectorBehaviour::_toyUpdater);
    }

    const Warehouse::BotProfile& Profile() const override { return _profile; }

private:
    void FirstFrame() override {
        if (const auto client = Zorvik::Platform::Client::Instance()) {
            _endpoint = client->Owner().Require<Warehouse::BotActivationEndpoint>();
            _toyUpdater->ToyReconnected.Subscribe(this, [this](const auto& args) { AskWhoItIs(*args.Toy); });
        }
    }

    // A model that is asked nothing is never reported.
    void AskWhoItIs(IToy& toy) {
        _profile = {};
        _questions.clear();
        _endpoint->ToyType = toy.ToyType();

        const auto address = [this](const auto& reply) { StoreMacAddress(reply.Address); };
        const auto macAddress = [this](const auto& reply) { StoreMacAddress(reply.MacAddress); };
        const auto chassis = [this](const auto& reply) { StoreChassis(reply.Identifier); };
        const auto sku = [this](const auto& reply) { _profile.SKU.assign(reply.Sku.begin(), reply.Sku.end()); };
        switch (toy.ToyType()) {
            case ToyTypes::DwixPlus:
                Ask<Commands::Core::GetBluetoothInfoCommand>(toy, address);
                Ask<Commands::Core::GetFactoryConfigBlockCrcCommand>(toy, [this](auto& reply) { StoreCrc(reply.Crc); });
                Ask<Commands::Zorvik::GetChassisIdCommand>(toy, chassis);
                Ask<Commands::Core::GetVersionsCommand>(toy, [this](auto& reply) { StoreModel(reply.ModelNumber); });
                Ask<Commands::Zorvik::GetSkuCommand>(toy, sku);
                break;
            case ToyTypes::Zorvik:
                Ask<Commands::Core::GetBluetoothInfoCommand>(toy, address);
                Ask<Commands::Zorvik::GetChassisIdCommand>(toy, chassis);
                break;
            case ToyTypes::ZorvikVune:
                Ask<Commands::SystemInfo::GetMacAddressCommand>(toy, macAddress);
                Ask<Commands::FactoryTest::GetChassisIdCommand>(toy, chassis);
                Ask<Commands::SystemInfo::GetModelNumberCommand>(toy, [this](auto& reply) { StoreModel(reply.Model); });
                Ask<Commands::SystemInfo::GetThreeCharacterSkuCommand>(toy, sku);
                break;
            case ToyTypes::ZorvikJexo:
                Ask<Commands::SystemInfo::GetMacAddressCommand>(toy, macAddress);
                Ask<Commands::SystemInfo::GetSkuCommand>(toy, sku);
                break;
            default:
                break;
        }
    }

    // Sends the command and stores its first reply. The last reply to come makes the report.
    template <class Row, class Store>
    void Ask(IToy& toy, Store store) {
        auto* command = ToyInterfaceUtility::TryCastExpectedValidObject<typename Row::Command>(&toy);
        if (!command) {
            return;
        }
        const auto question = _questions.emplace(_questions.end());
        (toy.As<typename Row::Response>()->*Row::kEvent).Subscribe(&*question, [=, this](IToy&, const auto& reply) {
            store(reply);
            _questions.erase(question);
            if (_questions.empty()) {
                Report();
            }
        });
        (command->*Row::kSender)();
    }

    void StoreMacAddress(const std::string& address) {
        _profile.MACAddressRaw = address;
        _profile.MACAddress = MacAddressFormatter::FormatMacAddress(address);
        Engine::Log::Info("MAC Address: {}", _profile.MACAddress);
    }

    void StoreCrc(std::uint32_t crc) {
        _profile.FcbCrc = std::to_string(crc);
        Engine::Log::Info("Fcbcrc: {}", crc);
    }

    void StoreChassis(int chassis) {
        _profile.Chassis = chassis;
        Engine::Log::Info("Chassis ID: {}", chassis);
    }

    void StoreModel(int model) {
        _profile.Model = model;
        Engine::Log::Info("Model Number: {}", model);
    }

    void Report() {
        _profile.Session = Engine::NewGuid();
        _profile.ID = Engine::NewGuid();
        _profile.Timestamp = Warehouse::Timestamp::Now();
        _profile.BotID = BotIdOf(_endpoint->ToyType, _profile.Chassis);
        _endpoint->BotProfiler = this;
        // With no warehouse set there is nobody to tell, and that is no failure.
        if (_endpoint->HasServiceAddress()) {
            _endpoint->Call();
        }

        // The endpoint waits for this reply too, as this scene is about to be unloaded.
        if (const std::string root = ServiceSettings::Get(ServiceSettings::kEventApi); !root.empty()) {
            _endpoint->StartRoutine(LogOutcome(Engine::Use<Engine::Http>().Send(EventApiRequest(root, _profile))));
        }
    }

    Engine::Ref<Firmware::ReconnectUpdatedToys> _toyUpdater;
    Engine::Ref<Warehouse::BotActivationEndpoint> _endpoint;
    Warehouse::BotProfile _profile;

    // One for each reply that is awaited. It owns the subscription, which ends with it.
    std::list<Engine::Tracked> _questions;
};

REGISTER_COMPONENT(RobotActivationInfoCollectorBehaviour);

}  // namespace ZorvikVune::Platform
