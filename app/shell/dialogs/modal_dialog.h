#pragma once

#include <memory>
#include <vector>

#include "app/uikit/animator_state_broadcaster.h"
#include "app/uikit/singleton.h"
#include "engine/device/localization.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace ZorvikVune {

enum class DialogPriority { Low, Medium, High };
ENUM_NAMES(DialogPriority, Low, Medium, High);

// What a dialog says and does. A button is offered only if data has wired its event.
struct ModalDialogInitializer {
    static void Describe(Engine::Schema<ModalDialogInitializer>& schema);

    Engine::TextKey Title;
    Engine::TextKey Message;
    Engine::TextKey YesButtonText;
    Engine::TextKey DoNotAskAgainText;
    DialogPriority Priority = DialogPriority::Low;
    Engine::WiredEvent<> OnDialogOpened;
    Engine::WiredEvent<> YesEvent;
    Engine::WiredEvent<> CancelEvent;
    Engine::WiredEvent<> DoNotAskAgainEvent;

    // Shown inside the dialog, by the priority panel only.
    Engine::Ref<Engine::Object> PrefabToSpawn;
};

// A queued dialog is shared, since it may outlive the scene of its opener.
using DialogPtr = std::shared_ptr<ModalDialogInitializer>;

// Shows queued dialogs one at a time. A dialog of higher priority than the one on screen takes its place for a while.
class AbstractModalPanel : public Engine::Component {
public:
    static void Describe(Engine::Schema<AbstractModalPanel>& schema);

    void QueueDialog(const DialogPtr& dialog);

    // Closes whichever dialog is at the head of the queue.
    void CloseDialog();

    Engine::Event<> AllDialogsClosed;

protected:
    virtual const Engine::Event<ModalDialogInitializer&>& OpenedEvent() const = 0;
    virtual void AddContent(const ModalDialogInitializer& /*dialog*/) {}
    virtual void RemoveContent() {}

private:
    using Broadcaster = UiTrellon::AnimatorStateBroadcasterBehaviour;

    void WhenEnabled() override;
    void WhenDisabled() override;

    void ShowHead();
    void PutOnScreen(DialogPtr dialog);
    bool Offer(Engine::Button& button, const DialogPtr& dialog, Engine::WiredEvent<> ModalDialogInitializer::*event);
    void ClearScreen();
    void OnEnteredState(const UiTrellon::AnimatorStateEventArgs& args);

    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _message;
    Engine::Ref<Engine::Text> _confirmButtonText;
    Engine::Ref<Engine::Button> _confirmButton;
    Engine::Ref<Engine::Button> _cancelButton;
    Engine::Ref<Engine::Button> _doNotAskAgainButton;
    Engine::Ref<Broadcaster> _dialogAnimator;
    Engine::Ref<Broadcaster> _confirmButtonAnimator;
    Engine::Ref<Broadcaster> _cancelButtonAnimator;
    Engine::Ref<Broadcaster> _doNotAskAgainAnimator;
    UiTrellon::SerializableStateReference _onState;
    UiTrellon::SerializableStateReference _offState;
    UiTrellon::SerializableStateReference _updateState;

    bool _dialogOn = false;

    // The head is the dialog on screen, or about to be.
    std::vector<DialogPtr> _dialogList;
    DialogPtr _lastDialog;
};

// The ordinary panel. A running game pauses when it opens a dialog.
class ModalPanel final : public AbstractModalPanel {
public:
    // Null if no active object has one.
    static ModalPanel* Instance();

    static inline Engine::Event<ModalDialogInitializer&> DialogOpened;

private:
    const Engine::Event<ModalDialogInitializer&>& OpenedEvent() const override { return DialogOpened; }
};

// The panel above the ordinary one, which can also show a template inside a dialog.
class PriorityModalPanelBehaviour final : public AbstractModalPanel {
public:
    static void Describe(Engine::Schema<PriorityModalPanelBehaviour>& schema);

    static PriorityModalPanelBehaviour* Instance();

    static inline Engine::Event<ModalDialogInitializer&> DialogOpened;

private:
    const Engine::Event<ModalDialogInitializer&>& OpenedEvent() const override { return DialogOpened; }
    void AddContent(const ModalDialogInitializer& dialog) override;
    void RemoveContent() override;

    Engine::Ref<Engine::Object> _spawnedPrefabParent;
    Engine::Ref<Engine::Object> _spawnedPrefab;
};

// Knows whether either panel is showing a dialog.
class DialogIsShowingSingletonBehaviour final : public SingletonBehaviour<DialogIsShowingSingletonBehaviour> {
public:
    bool DialogIsShowing() const { return _dialogIsShowing || _priorityDialogIsShowing; }
    void SetDialogShowing(bool isShowing) { _dialogIsShowing = isShowing; }
    void SetPriorityDialogShowing(bool isShowing) { _priorityDialogIsShowing = isShowing; }

private:
    bool _dialogIsShowing = false;
    bool _priorityDialogIsShowing = false;
};

}  // namespace ZorvikVune
