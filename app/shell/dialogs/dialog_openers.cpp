/*
 * Lets data open and close dialogs through components. Each opener turns its parameters into one
 * shared dialog and passes it to the panel that its subclass names. Other components decide when
 * to do so: on being enabled, after an age check, or with a minimum time on screen. The queue
 * itself belongs to the panel.
 */
#include "app/shell/dialogs/dialog_openers.h"

#include "app/shell/first_run/first_run.h"
namespace ZorvikVune {
namespace {

// Asks for the dialog each time it is enabled. While that dialog is still queued, the panel drops
// another request as a duplicate.
class OpenModalDialogOnEnableBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<OpenModalDialogOnEnableBehaviour>& schema) {
        schema.Field("modalDialogOpener", &OpenModalDialogOnEnableBehaviour::_modalDialogOpener);
    }

private:
    void WhenEnabled() override { _modalDialogOpener->OpenDialog(); }

    Engine::Ref<OpenModalDialog> _modalDialogOpener;
};

// Opens a dialog for users of age only.
class OpenModalDialogIfOverAgeBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<OpenModalDialogIfOverAgeBehaviour>& schema) {
        schema.Field("modalDialogOpener", &OpenModalDialogIfOverAgeBehaviour::_modalDialogOpener)
            .Operation("OpenModalDialog", &OpenModalDialogIfOverAgeBehaviour::OpenModalDialog);
    }

    void OpenModalDialog() {
        if (AppStart::FtueAgeSelect::IsUserOfAge()) {
            _modalDialogOpener->OpenDialog();
        }
    }

private:
    Engine::Ref<AbstractDialogOpener> _modalDialogOpener;
};

}  // namespace

REGISTER_COMPONENT(OpenModalDialogIfOverAgeBehaviour);
REGISTER_COMPONENT(OpenModalDialog);
REGISTER_COMPONENT(OpenPriorityModalDialogBehaviour);
REGISTER_COMPONENT(OpenModalDialogOnEnableBehaviour);
REGISTER_COMPONENT(MinDurationPriorityDialogShower);

void AbstractDialogOpener::Describe(Engine::Schema<AbstractDialogOpener>& schema) {
    schema.Field("dialogParams", &AbstractDialogOpener::_dialogParams)
        .Operation("OpenDialog", &AbstractDialogOpener::OpenDialog)
        .Operation("CancelDialog", &AbstractDialogOpener::CancelDialog)
        .Operation("Acknowledge", &AbstractDialogOpener::Acknowledge);
}

void AbstractDialogOpener::OpenDialog() {
    // With no panel the request is lost, not kept for later.
    if (AbstractModalPanel* panel = Panel()) {
        panel->QueueDialog(Dialog());
    }
}

void AbstractDialogOpener::CancelDialog() {
    if (AbstractModalPanel* panel = Panel()) {
        panel->CloseDialog();
    }
}

const DialogPtr& AbstractDialogOpener::Dialog() {
    if (!_dialog) {
        // Made once, so each request carries the same pointer and the panel can recognise a
        // duplicate. From then on _dialogParams is no longer read, and changes go through
        // DialogParams().
        _dialog = std::make_shared<ModalDialogInitializer>(_dialogParams);
    }
    return _dialog;
}

void MinDurationPriorityDialogShower::Describe(Engine::Schema<MinDurationPriorityDialogShower>& schema) {
    schema.Field("modalDialogOpener", &MinDurationPriorityDialogShower::_modalDialogOpener)
        .Field("minDuration", &MinDurationPriorityDialogShower::_minDuration)
        .Operation("OpenDialog", &MinDurationPriorityDialogShower::OpenDialog)
        .Operation("CloseDialog", &MinDurationPriorityDialogShower::CloseDialog);
}

void MinDurationPriorityDialogShower::OpenDialog() {
    // A dialog that is still queued would be refused as a duplicate, so it is cancelled before
    // being queued again.
    if (std::exchange(_isOpen, true)) {
        _modalDialogOpener->CancelDialog();
    }
    _timeOpened = Engine::Time::RealNow();
    _modalDialogOpener->OpenDialog();
}

Engine::Routine MinDurationPriorityDialogShower::CloseDialogWhenDue() {
    // The opening time is read anew each frame, so reopening during the wait prolongs it. With a
    // minimum of 3, a dialog opened at 10 and told to close at 11 closes at 13; if reopened at 12,
    // it closes at 15.
    while (Engine::Time::RealNow() < _timeOpened + _minDuration) {
        co_await Engine::NextFrame();
    }
    _modalDialogOpener->CancelDialog();
    _isOpen = false;
}

}  // namespace ZorvikVune
