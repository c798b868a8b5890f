/*
 * Keeps a toggle in step with a robot through questions and answers. A robot becoming active, or a
 * click, leads to StartStateQuery, which forgets the known state, starts a countdown and asks;
 * OnAnswer stops the countdown and stores and shows the state. If the countdown runs out, the
 * question is put again. Letting go of the robot ends this.
 */
#include <optional>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "robot/connection/helpers/countdown_action.h"
#include "robot/connection/interaction/toy_command.h"
#include "robot/models/zorvik_vune_toy.h"

namespace VuneZorvik::RamExtensions::Toy {
namespace {

using Zorvik::Toys::IToy;
using Zorvik::Toys::IZorvikVuneToy;

// The toggle of the small robot's desk-toy mode, in which a double tap wakes it. It shows what the robot answers and
// not what was asked, and asks until it gets an answer.
class DeskToyManager final : public ZorvikRam::ToyInteraction::AbstractToyCommand<IToy> {
public:
    static void Describe(Engine::Schema<DeskToyManager>& schema) {
        schema.Base<ToyCommandBase>()
            .Field("animator", &DeskToyManager::_animator)
            .Field("stateQueryTimeout", &DeskToyManager::_stateQueryTimeout)
            .Field("onUserEnabledMode", &DeskToyManager::_onUserEnabledMode)
            .Field("onSupportChanged", &DeskToyManager::_onSupportChanged)
            .Operation("ToggleClicked", &DeskToyManager::ToggleClicked)
            .Operation("StartStateQuery", &DeskToyManager::StartStateQuery)
            .Operation("CancelStateQuery", &DeskToyManager::CancelStateQuery);
    }

    void ToggleClicked() {
        if (!_visibleEnableState) {
            Engine::Log::Error("Desktoy toggle pressed when desktoy state is uninitialized!");
            return;
        }
        Engine::PostSound("Play_UI_Click", Owner());
        // The wish is the opposite of the last answer and is not stored; the toggle moves only
        // when the robot has confirmed it.
        const bool enable = !*_visibleEnableState;
        if (enable) {
            // Tells of the user's click alone; an answer that the mode is on does not raise it.
            _onUserEnabledMode.Invoke();
        }
        if (_vune) {
            _vune->EnableDoubleTapWake(enable);
            _vune->EnableDesktoyMode(enable);
            _vune->ConfigBlockWrite();
            // Asked in a later call. Until then the old state stands, so another click in between
            // would send the same wish again.
            CallLater(0, &DeskToyManager::StartStateQuery);
        }
    }

    void StartStateQuery() {
        // With no state, ToggleClicked refuses clicks until the answer is there.
        _visibleEnableState.reset();
        if (_vune) {
            // Started before the question, so that an answer arriving during the call can still
            // stop it.
            _stateQueryTimeout.Start();
            _vune->GetDesktoyMode();
        }
    }

    void CancelStateQuery() {
        _stateQueryTimeout.Stop();
        _visibleEnableState.reset();
    }

private:
    void Enable() override {
        _stateQueryTimeout.SetScope(this);
        // StartStateQuery starts the countdown anew, so the question repeats for as long as no
        // answer comes.
        _stateQueryTimeout.SetAction([this] { StartStateQuery(); });
    }

    void ActiveToyChanged(IToy* /*former*/, IToy* current) override {
        // Has to come before _vune is replaced, or the subscription to the former robot could no
        // longer be ended.
        LetGoOfRobot();
        _vune = dynamic_cast<IZorvikVuneToy*>(current);
        // With no robot active nothing is said about support, and listeners keep what they heard
        // last.
        if (current) {
            _onSupportChanged.Invoke(static_cast<bool>(_vune));
        }
        if (_vune) {
            _vune->GetDesktoyModeResponseHandler.Subscribe(this, &DeskToyManager::OnAnswer);
            StartStateQuery();
        }
    }

    void ActiveToyDisconnected(IToy*) override { LetGoOfRobot(); }

    // Can be called twice in a row: the second time _vune is empty and there is nothing left to
    // unsubscribe.
    void LetGoOfRobot() {
        CancelStateQuery();
        if (const auto vune = std::exchange(_vune, nullptr)) {
            vune->GetDesktoyModeResponseHandler.UnsubscribeAll(this);
        }
    }

    void OnAnswer(IToy&, const Zorvik::Commands::SystemMode::GetDesktoyModeResponseEventArgs& answer) {
        _stateQueryTimeout.Stop();
        _visibleEnableState = answer.IsEnabled;
        Engine::Log::Info("Visual state set to {}", answer.IsEnabled ? "True" : "False");
        _animator->SetBool("toggle", answer.IsEnabled);
    }

    Engine::Ref<Engine::Animator> _animator;
    ZorvikRam::Helpers::CountdownAction _stateQueryTimeout;
    Engine::WiredEvent<> _onUserEnabledMode;
    Engine::WiredEvent<bool> _onSupportChanged;  // Whether the robot has the mode at all.

    Engine::Ref<IZorvikVuneToy> _vune;
    // Empty while the robot's state is unknown, which is not the same as off.
    std::optional<bool> _visibleEnableState;
};

}  // namespace

REGISTER_COMPONENT(DeskToyManager);

}  // namespace VuneZorvik::RamExtensions::Toy
