/*
 * Sends large pictures down through the view at a fixed interval and reuses them. The controller
 * keeps a queue of waiting objects; a released one scrolls until it is wholly below the view,
 * where it clears its own moving flag. The next release finds it there, puts it back above the
 * view and queues it again.
 */
#include "games/shooter/backdrop/background_objects.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"

namespace VozarIzudo {
namespace {

constexpr size_t kQueuedAtFirst = 3;
constexpr float kReleasePeriodSeconds = 20;

}  // namespace

REGISTER_COMPONENT(BGObject);
REGISTER_COMPONENT(BackgroundController);

void BGObject::ResetPosition() {
    Owner().SetPosition2D(ViewportToWorld({Engine::Random::Value(), 1}) + Vec2(0, HalfHeight()));
}

void BGObject::EachFrame() {
    if (_isMoving) {
        ScrollDown::EachFrame();
        _isMoving = Owner().Position().y >= GameCamera().ViewBox().min.y - HalfHeight();
    }
}

float BGObject::HalfHeight() const {
    return Owner().Require<Engine::SpriteRenderer>().Size().y / 2;
}

void BackgroundController::Describe(Schema<BackgroundController>& schema) {
    schema.Field("bgObjects", &BackgroundController::_bgObjects);
}

void BackgroundController::FirstFrame() {
    // The smaller of the two counts keeps the copy inside a list of fewer than three.
    std::copy_n(_bgObjects.begin(), std::min(kQueuedAtFirst, _bgObjects.size()), std::back_inserter(_availableObjects));
    ReleaseNext();
    CallLater(kReleasePeriodSeconds, &BackgroundController::ReleaseNext, kReleasePeriodSeconds);
}

void BackgroundController::ReleaseNext() {
    for (const auto& object : _bgObjects) {
        // ResetPosition lifts the object above the view, so one that waits in the queue fails this
        // test and is not queued twice.
        if (object->Owner().Position().y < 0 && !object->IsMoving()) {
            object->ResetPosition();
            _availableObjects.push_back(object);
        }
    }
    if (!_availableObjects.empty()) {
        _availableObjects.front()->Release();
        _availableObjects.pop_front();
    }
}

}  // namespace VozarIzudo
