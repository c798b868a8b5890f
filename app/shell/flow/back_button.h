#pragma once

#include <vector>

#include "app/uikit/singleton.h"

namespace ZorvikVune {

// What the back key does on one screen. Data pushes it when the screen shows, and removes it when the screen hides.
class AndroidBackButtonAction final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AndroidBackButtonAction>& schema);

    void PushBackButtonAction();
    void RemoveBackButtonAction();
    void PerformAction() { _onAndroidBackButtonPressed.Invoke(); }

    // A dialog's is above 0, so that it keeps the key when a screen shows beneath it. Of the same priority, the one
    // on the canvas in front has the key.
    int Priority() const { return _priority; }

private:
    Engine::WiredEvent<> _onAndroidBackButtonPressed;
    int _priority = 0;
};

// Each press of the back key takes the top action off the stack and performs it, once any change of screens is over.
class AndroidBackButtonHandler final : public SingletonBehaviour<AndroidBackButtonHandler> {
public:
    // On top of all but those of a higher priority, or of the same on a canvas in front.
    void PushBackButtonAction(AndroidBackButtonAction& action);

    // Its topmost occurrence, if any.
    void RemoveBackButtonAction(const AndroidBackButtonAction& action);

private:
    void EachFrame() override;

    std::vector<Engine::Ref<AndroidBackButtonAction>> _backButtonActions;
    bool _pressWaiting = false;
};

}  // namespace ZorvikVune
