/*
 * Uploads a list of animations to the active matrix robot, plays them by their place in that list,
 * and keeps the user's colours and the animations from covering each other wrongly. Follow decides
 * which robot is served and moves the reply handlers to it. A save closes Play until FinishUpload,
 * which is reached by enough replies, by the time-out or by a change of robot. FinishUpload then
 * raises the event on which listeners start their loops again. The container passes calls on to
 * the singleton manager.
 */
#include "app/robot/matrix/matrix_animation_manager.h"

#include "robot/commands/v2/io.h"
#include "robot/models/controls/matrix_animation_control.h"

namespace _Vune::Scripts::JexoMatrixAnimations {
namespace {

namespace Log = Engine::Log;
using namespace Zorvik::Commands::Io;
using Zorvik::Toys::ToyPtr;
using Manager = JexoJavascriptMatrixAnimationManagerBehaviour;
using Container = JexoJavascriptMatrixAnimationManagerContainerBehaviour;

constexpr float kUploadTimeoutSeconds = 30;

// Called just with _toy, whose model Follow has checked; the same goes for FrameSaved.
auto& AnimationComplete(Zorvik::Toys::IToy& toy) {
    return toy.As<ICompressedFramePlayerAnimationCompleteNotify>()->CompressedFramePlayerAnimationCompleteNotifyHandler;
}

auto& FrameSaved(Zorvik::Toys::IToy& toy) {
    return toy.As<ISaveCompressedFramePlayer64BitFrameResponse>()->SaveCompressedFramePlayer64BitFrameResponseHandler;
}

// Looks the manager up at each call and does not keep it, so a container that was there before the
// manager still reaches it.
template <class Operation, class... Args>
void Forward(Operation operation, const Args&... args) {
    if (Manager* manager = Manager::Instance()) {
        (manager->*operation)(args...);
    }
}

}  // namespace

REGISTER_COMPONENT(JexoJavascriptMatrixAnimationManagerBehaviour);
REGISTER_COMPONENT(JexoJavascriptMatrixAnimationManagerContainerBehaviour);

void Manager::Describe(Engine::Schema<Manager>& schema) {
    schema.Field("javascriptFiles", &Manager::_javascriptFiles)
        .Field("toyLedSetterProvider", &Manager::_toyLedSetterProvider)
        .Field("activeToyCriteria", &Manager::_activeToyCriteria)
        .Field("animationsFinishedSavingOrNotApplicable", &Manager::_animationsFinishedSavingOrNotApplicable);
}

void Manager::SaveMatrixAnimationsToRobot() {
    if (!_toy) {
        // Raised inside the call itself, so whoever waits for the event must have subscribed
        // before asking for the save.
        _animationsFinishedSavingOrNotApplicable.Invoke();
        return;
    }
    Log::Info("<color=fuchsia>Saving animations to bot.</color>");
    // Shuts Play out until FinishUpload, and the count starts again so that replies to an earlier
    // upload are not added to this one's.
    _saved = false;
    _frameReplies = 0;
    _uploadStartTime = Engine::Time::RealNow();

    std::vector<Zorvik::MatrixAnimations::Animation> animations;
    for (const MatrixAnimationFile& file : _javascriptFiles) {
        animations.push_back(file.animation);
    }
    // The robot takes commands in order, so the delete has to go before the save, or it would wipe
    // what was just sent.
    _toy->As<IDeleteAllCompressedFramePlayerAnimationsAndFramesCommand>()
        ->DeleteAllCompressedFramePlayerAnimationsAndFrames();
    RestoreUserColor();
    _toy->As<Zorvik::Controls::IToyMatrixAnimationControl>()->MatrixAnimationControl().SaveMatrixAnimation(animations);
    // An earlier save's timer would cut this upload short: with saves at 0 and 20 seconds, it
    // would end the second one after 10.
    _uploadTimeout.Stop();
    _uploadTimeout = StartRoutine(TimeOutUpload());
}

void Manager::PlayLoopingAnimation(const std::string& animationName) {
    // Drops what PlayAnimationNTimes may have left, or a completion could replay the animation
    // without looping.
    _remainingIterations = 0;
    Play(animationName, true);
}

// The first play does not depend on the count, so 0 and 1 both play once.
void Manager::PlayAnimationNTimes(const std::string& animationName, int times) {
    _remainingIterations = times;
    Play(animationName, false);
}

void Manager::StopAnimation() {
    if (_toy) {
        _toy->As<IResetCompressedFramePlayerAnimationCommand>()->ResetCompressedFramePlayerAnimation();
        RestoreUserColor();
    }
}

void Manager::RestoreUserColor() {
    if (auto* setter = _toy ? LedSetter() : nullptr) {
        setter->RestoreUserColor(_toy.get());
    }
}

ZorvikRam::ToyInteraction::ToyLedSetter* Manager::LedSetter() const {
    return _toyLedSetterProvider ? _toyLedSetterProvider->GetToyLedSetter() : nullptr;
}

void Manager::WhenCreated() {
    SingletonBehaviour::WhenCreated();
    for (const MatrixAnimationFile& file : _javascriptFiles) {
        Log::Info("<color=yellow>{} contains {} frames.</color>", file.name, file.animation.Frames.size());
        // The search gives the first file of that name, so another address means that this one is
        // a later duplicate. It keeps its slot, but Play searches in the same way and reaches only
        // the first.
        if (&*std::ranges::find(_javascriptFiles, file.name, &MatrixAnimationFile::name) != &file) {
            Log::Error("There is already a matrix animation called {}", file.name);
        }
    }
    // The events tell of later changes only, so a robot that is already active is taken up here.
    Follow(_activeToyCriteria->ActiveToy());
    _activeToyCriteria->ActiveToyChanged.Subscribe(this, [this](const ToyPtr&, const ToyPtr& toy) { Follow(toy); });
    _activeToyCriteria->ActiveToyDisconnected.Subscribe(this, [this] { Follow(nullptr); });
}

void Manager::Follow(const ToyPtr& toy) {
    // Going on with the same robot would count as losing it, and would end an upload that is still
    // running.
    if (toy == _toy) {
        return;
    }
    if (_toy) {
        const auto* setter = LedSetter();
        // Has to be settled while _toy is still the old robot. If the count was 7 at the last Play
        // and is 8 now, a colour came after the animation and is kept; if it is still 7, the
        // animation was last.
        if (setter && setter->ColorsAsked() != _colorsAskedAtPlay) {
            _colorShownWhenLost = setter->LastColorSet();
        }
        AnimationComplete(*_toy).UnsubscribeAll(this);
        FrameSaved(*_toy).UnsubscribeAll(this);
    }
    // A robot of another model is treated as none, so the other methods need only test _toy.
    _toy = toy && toy->ToyType() == Zorvik::Toys::ToyTypes::ZorvikJexo ? toy : nullptr;
    if (_toy) {
        AnimationComplete(*_toy).Subscribe(this, &Manager::HandleAnimationComplete);
        FrameSaved(*_toy).Subscribe(this, &Manager::HandleFrameSaved);
    } else if (toy) {
        // The colours asked from here on are another robot's, so the one that this display showed is stale.
        _colorShownWhenLost.reset();
    }
    // Left to its time-out, the lost robot's upload would end in the middle of some later connection.
    if (_uploadTimeout.IsRunning()) {
        FinishUpload();
    }
}

void Manager::Play(const std::string& animationName, bool loop) {
    // Asked for, even when it cannot be shown yet: the end of the upload shows it.
    _colorShownWhenLost.reset();
    if (const auto* setter = LedSetter()) {
        _colorsAskedAtPlay = setter->ColorsAsked();
    }
    if (!_toy) {
        return;
    }
    const auto file = std::ranges::find(_javascriptFiles, animationName, &MatrixAnimationFile::name);
    if (!_saved) {
        Log::Error("Animations can't be played until they're saved to the robot.");
    } else if (file == _javascriptFiles.end()) {
        Log::Error("_deserializedAnimations does not contain {}", animationName);
    } else {
        _lastAnimationPlayed = animationName;
        // The third file has slot 2. A slot is one byte, so the list must not grow past 256 files.
        const auto slot = static_cast<std::uint8_t>(file - _javascriptFiles.begin());
        _toy->As<IPlayCompressedFramePlayerAnimationWithLoopOptionCommand>()
            ->PlayCompressedFramePlayerAnimationWithLoopOption(slot, loop);
    }
}

// It does not wait for every frame: the robot takes commands in order, so the rest are there before anything is played.
void Manager::HandleFrameSaved() {
    // Counts replies against files, not frames: with three files the third reply ends the upload,
    // and a fourth makes the count 4 and does nothing. The test of _saved keeps a reply that comes
    // after the time-out from raising the event again.
    if (++_frameReplies == _javascriptFiles.size() && !_saved) {
        Log::Info("<color=fuchsia>Animations saved in {:.2f} seconds</color>",
                  Engine::Time::RealNow() - _uploadStartTime);
        FinishUpload();
    }
}

// Asked for 3 times, the animation is played by PlayAnimationNTimes, then again here as the count
// falls to 2 and to 1. At 0 it is over, and only then may the user's colour return.
void Manager::HandleAnimationComplete() {
    _remainingIterations = std::max(0, _remainingIterations - 1);
    if (_remainingIterations > 0) {
        Play(_lastAnimationPlayed, false);
    } else if (_restoreUserColorAfterAnimation) {
        RestoreUserColor();
    }
}

// Ends as a complete upload does, so Play is let through afterwards even if some frames did not
// arrive.
Engine::Routine Manager::TimeOutUpload() {
    co_await Engine::Seconds(kUploadTimeoutSeconds);
    Log::Error("Animations are taking too long to save... bypassing and letting the connection proceed.");
    FinishUpload();
}

void Manager::FinishUpload() {
    _uploadTimeout.Stop();
    // Set before the event is raised, as listeners play their loops from inside it and Play would
    // refuse them.
    _saved = true;
    // Both are taken out before the event, since a Play from a listener clears the one and
    // overwrites the other.
    const auto color = std::exchange(_colorShownWhenLost, std::nullopt);
    const std::uint64_t colorsAskedAtPlay = _colorsAskedAtPlay;
    _animationsFinishedSavingOrNotApplicable.Invoke();
    auto* setter = LedSetter();
    if (color && setter) {
        // What the loops that were just played again asked for came before it.
        _colorsAskedAtPlay = colorsAskedAtPlay;
        if (_toy) {
            setter->SetLed(_toy.get(), *color, false);
        } else {
            // The robot went during its upload, so the colour waits for the end of the next one.
            _colorShownWhenLost = color;
        }
    }
}

void Container::Describe(Engine::Schema<Container>& schema) {
    schema.Operation("SaveMatrixAnimationsToRobot", &Container::SaveMatrixAnimationsToRobot)
        .Operation("SetRestoreUserColorAfterAnimation", &Container::SetRestoreUserColorAfterAnimation)
        .Operation("PlayOneOffAnimation", &Container::PlayOneOffAnimation)
        .Operation("PlayLoopingAnimation", &Container::PlayLoopingAnimation)
        .Operation("StopAnimation", &Container::StopAnimation)
        .Operation("RestoreUserColor", &Container::RestoreUserColor);
}

// This is the manager's own event, not a copy, so what is subscribed through one container can be
// unsubscribed through another.
Engine::WiredEvent<>* Container::GetAnimationsFinishedSavingOrNotApplicableEvent() {
    return Manager::Instance() ? Manager::Instance()->GetAnimationsFinishedSavingOrNotApplicableEvent() : nullptr;
}

void Container::SaveMatrixAnimationsToRobot() {
    Forward(&Manager::SaveMatrixAnimationsToRobot);
}

void Container::SetRestoreUserColorAfterAnimation(bool restore) {
    Forward(&Manager::SetRestoreUserColorAfterAnimation, restore);
}

void Container::PlayOneOffAnimation(const std::string& animationName) {
    Forward(&Manager::PlayOneOffAnimation, animationName);
}

void Container::PlayLoopingAnimation(const std::string& animationName) {
    Forward(&Manager::PlayLoopingAnimation, animationName);
}

void Container::PlayAnimationNTimes(const std::string& animationName, int times) {
    Forward(&Manager::PlayAnimationNTimes, animationName, times);
}

void Container::StopAnimation() {
    Forward(&Manager::StopAnimation);
}

void Container::RestoreUserColor() {
    Forward(&Manager::RestoreUserColor);
}

}  // namespace _Vune::Scripts::JexoMatrixAnimations
