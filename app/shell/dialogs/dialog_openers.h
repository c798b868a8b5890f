#pragma once

#include "app/shell/dialogs/modal_dialog.h"

namespace ZorvikVune {

// Holds one dialog, and queues it on its panel when asked. Without the panel it does nothing.
class AbstractDialogOpener : public Engine::Component {
public:
    static void Describe(Engine::Schema<AbstractDialogOpener>& schema);

    void OpenDialog();

    // Closes whichever dialog the panel shows.
    void CancelDialog();

    // Does nothing: it is what data wires to a button that only has to close the dialog.
    void Acknowledge() {}

    ModalDialogInitializer& DialogParams() { return *Dialog(); }

protected:
    virtual AbstractModalPanel* Panel() const = 0;

private:
    const DialogPtr& Dialog();

    // What data gives, and the shared dialog that is made of it on first use.
    ModalDialogInitializer _dialogParams;
    DialogPtr _dialog;
};

class OpenModalDialog final : public AbstractDialogOpener {
    AbstractModalPanel* Panel() const override { return ModalPanel::Instance(); }
};

class OpenPriorityModalDialogBehaviour final : public AbstractDialogOpener {
    AbstractModalPanel* Panel() const override { return PriorityModalPanelBehaviour::Instance(); }
};

// Keeps a priority dialog on screen long enough to be read.
class MinDurationPriorityDialogShower final : public Engine::Component {
public:
    static void Describe(Engine::Schema<MinDurationPriorityDialogShower>& schema);

    void OpenDialog();
    void CloseDialog() { StartRoutine(CloseDialogWhenDue()); }

private:
    Engine::Routine CloseDialogWhenDue();

    Engine::Ref<OpenPriorityModalDialogBehaviour> _modalDialogOpener;

    // In real seconds.
    float _minDuration = 0;
    double _timeOpened = 0;
    bool _isOpen = false;
};

}  // namespace ZorvikVune
