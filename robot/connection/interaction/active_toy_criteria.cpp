#include "robot/connection/interaction/active_toy_criteria.h"

#include "robot/connection/app_toy_box_singleton.h"

namespace ZorvikRam::ToyInteraction {

using Connection::AppToyBoxSingleton;
using namespace Zorvik::Toys;

REGISTER_COMPONENT(IndexedActiveToyCriteria);
REGISTER_COMPONENT(ToyTypeToyCriteria);

std::string GetToyName(const IToy* toy) {
    return toy ? toy->Name() : "NULL";
}

namespace {

// Several criteria follow the same robots, and one line tells of one change. The robots are held weakly and compared
// by owner, so that a robot made later where an earlier one lay is another robot.
void LogChange(const ToyPtr& former, const ToyPtr& current) {
    static std::weak_ptr<IToy> lastFormer;
    static std::weak_ptr<IToy> lastCurrent;
    static std::int64_t lastFrame = -1;
    const auto same = [](const std::weak_ptr<IToy>& held, const ToyPtr& toy) {
        return !held.owner_before(toy) && !toy.owner_before(held);
    };
    const std::int64_t frame = Engine::Time::FrameCount();
    if (frame == lastFrame && same(lastFormer, former) && same(lastCurrent, current)) {
        return;
    }
    lastFormer = former;
    lastCurrent = current;
    lastFrame = frame;
    Engine::Log::Info("Active toy changed from {} to {}", GetToyName(former.get()), GetToyName(current.get()));
}

}  // namespace

void AbstractActiveToyCriteria::Describe(Engine::Schema<AbstractActiveToyCriteria>& schema) {
    schema.Field("held", &AbstractActiveToyCriteria::_held)
        .Operation("Hold", &AbstractActiveToyCriteria::Hold)
        .Operation("Release", &AbstractActiveToyCriteria::Release);
}

// What a criteria takes up as it is released is no change of robot: that was told as the robot came.
void AbstractActiveToyCriteria::SetHeld(bool held) {
    if (std::exchange(_held, held) != held) {
        _hasLooked = _hasLooked && held;
        Reevaluate();
    }
}

const ToyPtr& AbstractActiveToyCriteria::ActiveToy() {
    Reevaluate();
    if (!_activeToy || !_isListening) {
        SetUp();
    }
    _activeToyName = GetToyName(_activeToy.get());
    return _activeToy;
}

void AbstractActiveToyCriteria::Reevaluate() {
    const ToyPtr current = CurrentChoice();
    // A criteria that looks for the first time learns of the robot there is; that robot has not changed.
    const bool firstLook = !std::exchange(_hasLooked, true);
    if (current != _activeToy) {
        const ToyPtr former = std::exchange(_activeToy, current);
        if (!firstLook) {
            LogChange(former, current);
        }
        ActiveToyChanged.Raise(former, current);
    }
}

void AbstractActiveToyCriteria::SetUp() {
    Initialize();
    if (const auto manager = AppToyBoxSingleton::Instance(); manager && !_isListening) {
        _isListening = true;
        manager->ToyReady.Subscribe(this, &AbstractActiveToyCriteria::Reevaluate);
        manager->ToyPutAway.Subscribe(this, &AbstractActiveToyCriteria::HandleToyPutAway);
    }
    Reevaluate();
}

ToyPtr AbstractActiveToyCriteria::CurrentChoice() const {
    const auto manager = AppToyBoxSingleton::Instance();
    const ToyPtr choice = manager ? RetrieveActiveToy(manager->Toys()) : nullptr;
    return _held && choice != _activeToy ? nullptr : choice;
}

void AbstractActiveToyCriteria::HandleToyPutAway(const Events::ToyPutAwayEventArgs& args) {
    if (args.Toy != _activeToy) {
        Reevaluate();
        return;
    }
    // The successor is adopted before anyone is told, or a handler that reads ActiveToy would have it announced twice.
    const ToyPtr successor = _activeToy = CurrentChoice();
    ActiveToyDisconnected.Raise(args);
    ActiveToyChanged.Raise(nullptr, successor);
}

void IndexedActiveToyCriteria::Describe(Engine::Schema<IndexedActiveToyCriteria>& schema) {
    schema.Base<AbstractActiveToyCriteria>()
        .Field("toyIndex", &IndexedActiveToyCriteria::_toyIndex)
        .Operation("SetToyIndex", &IndexedActiveToyCriteria::SetToyIndex);
}

void IndexedActiveToyCriteria::SetToyIndex(int index) {
    _toyIndex = index;
    Reevaluate();
}

ToyPtr IndexedActiveToyCriteria::RetrieveActiveToy(const std::vector<ToyPtr>& connectedToys) const {
    return _toyIndex >= 0 && _toyIndex < std::ssize(connectedToys) ? connectedToys[_toyIndex] : nullptr;
}

void ToyTypeToyCriteria::Describe(Engine::Schema<ToyTypeToyCriteria>& schema) {
    schema.Base<AbstractActiveToyCriteria>()
        .Field("typeToRetrieve", &ToyTypeToyCriteria::_typeToRetrieve)
        .Operation("SetTypeToRetrieve", &ToyTypeToyCriteria::SetTypeToRetrieve);
}

void ToyTypeToyCriteria::SetTypeToRetrieve(ToyTypes type) {
    _typeToRetrieve = type;
    Reevaluate();
}

ToyPtr ToyTypeToyCriteria::RetrieveActiveToy(const std::vector<ToyPtr>& connectedToys) const {
    const auto found = std::ranges::find(connectedToys, _typeToRetrieve, &IToy::ToyType);
    return found == connectedToys.end() ? nullptr : *found;
}

}  // namespace ZorvikRam::ToyInteraction
