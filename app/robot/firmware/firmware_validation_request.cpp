#include "app/robot/firmware/firmware_validation_request.h"

#include "robot/commands/v1/core.h"
#include "robot/commands/v2/system_info.h"
#include "robot/models/toy_targets.h"

namespace ZorvikVune::Firmware {
namespace {

namespace Log = Engine::Log;
namespace Core = Zorvik::Commands::Core;
namespace SystemInfo = Zorvik::Commands::SystemInfo;
using AssetManagement::AssetVersion;
using namespace Zorvik::Toys;

// Sorted by model.
constexpr Processor kProcessors[] = {
    {ToyTypes::DwixPlus, FirmwareTargets::ST, "Dwix"},
    {ToyTypes::Zorvik, FirmwareTargets::ST, "Zorvik"},
    {ToyTypes::ZorvikVune, FirmwareTargets::Nordic, "Vune"},
    {ToyTypes::ZorvikJexo, FirmwareTargets::Nordic, "Jexo Primary", ZorvikJexoTargets::Primary, "Primary", "Nordic: "},
    {ToyTypes::ZorvikJexo, FirmwareTargets::ST, "Jexo Secondary", ZorvikJexoTargets::Secondary, "Secondary", "ST: "},
    {ToyTypes::ZorvikJexoPlus, FirmwareTargets::JexoPlusManifestHeader, "JEXO+"},
};

AssetVersion DeployedVersion(const Processor& processor) {
    return AssetManagement::DeployedFirmware::GetVersion(processor.model, processor.deployedTarget);
}

std::string VersionText(const Processor& processor, const AssetVersion& version) {
    return std::string(processor.versionPrefix) + version.ToString();
}

}  // namespace

std::span<const Processor> ProcessorsOf(ToyTypes model) {
    const auto found = std::ranges::equal_range(kProcessors, model, {}, &Processor::model);
    return {found.begin(), found.end()};
}

std::string DeployedVersionText(ToyTypes model) {
    std::vector<std::string> texts;
    for (const Processor& processor : ProcessorsOf(model)) {
        texts.push_back(VersionText(processor, DeployedVersion(processor)));
    }
    return fmt::format("{}", fmt::join(texts, ", "));
}

FirmwareValidationRequest::FirmwareValidationRequest(UpdateInfoPtr info, const Processor& processor)
    : _toyUpdateInfo(std::move(info)),
      _processor(processor),
      _validationTimeout(ZorvikRam::Helpers::TimeType::Realtime, kTimeoutSeconds,
                         [this] { ValidationTimeout.Raise(); }) {
    Log::Info("Validating {} FW", processor.title);
}

void FirmwareValidationRequest::Start() {
    _validationTimeout.Start();
    IToy& toy = *_toyUpdateInfo->Toy;
    if (toy.State() == ToyStates::MainAppCorrupt) {
        Conclude(false);
    } else if (!AskFirstGeneration(toy) && !AskSecondGeneration(toy)) {
        Log::Error("{} Toy {} has a null interface", toy.ToyType() == ToyTypes::Zorvik ? "Classic" : "V2",
                   ToString(toy.ToyType()));
    }
}

bool FirmwareValidationRequest::AskFirstGeneration(IToy& toy) {
    auto* command = toy.As<Core::IGetVersionsCommand>();
    auto* response = toy.As<Core::IGetVersionsResponse>();
    if (!command || !response) {
        return false;
    }
    response->GetVersionsResponseHandler.Subscribe(this, [this](IToy&, const Core::GetVersionsResponseEventArgs& args) {
        HandleVersion(AssetVersion(args.MainAppVersionMajor, args.MainAppVersionMinor, 0));
    });
    command->GetVersions();
    return true;
}

bool FirmwareValidationRequest::AskSecondGeneration(IToy& toy) {
    auto* plain = toy.As<SystemInfo::IGetMainAppVersionCommand>();
    auto* targeted = toy.As<SystemInfo::IGetMainAppVersionTargetCommand>();
    auto* response = toy.As<SystemInfo::IGetMainAppVersionResponse>();
    if (!response || (!plain && !targeted)) {
        return false;
    }
    response->GetMainAppVersionResponseHandler.Subscribe(
        this, [this](IToy&, const SystemInfo::GetMainAppVersionResponseEventArgs& args) {
            HandleVersion(AssetVersion(args.Major, args.Minor, args.Revision));
        });
    plain ? plain->GetMainAppVersion() : targeted->GetMainAppVersion(_processor.targetId);
    return true;
}

void FirmwareValidationRequest::HandleVersion(const AssetVersion& version) {
    _firmwareVersionString = VersionText(_processor, version);
    const AssetVersion deployed = DeployedVersion(_processor);
    if (_processor.targetName.empty()) {
        Log::Info("Robot Firmware Ver: {}.{} | CMS Firmware Ver: {}", version.Major(), version.Minor(),
                  deployed.ToString());
    } else {
        Log::Info("Robot Target {0} Firmware Ver: {1} | CMS Target {0} Firmware Ver: {2}", _processor.targetName,
                  version.ToString(), deployed.ToString());
    }
    Conclude(version.IsGreaterThanOrEqualTo(deployed));
}

void FirmwareValidationRequest::Conclude(bool valid) {
    _toyUpdateInfo->UpdateNeeded = !valid;
    _validationTimeout.Stop();
    ValidationReceived.Raise();
}

}  // namespace ZorvikVune::Firmware
