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

private:
    Engine::WiredEvent<> _onAndroidBackButtonPressed;
};

// Each press of the back key takes the newest action off the stack and performs it.
class AndroidBackButtonHandler final : public SingletonBehaviour<AndroidBackButtonHandler> {
public:
    void PushBackButtonAction(AndroidBackButtonAction& action);

    // Its topmost occurrence, if any.
    void RemoveBackButtonAction(const AndroidBackButtonAction& action);

private:
    void EachFrame() override;

    std::vector<Engine::Ref<AndroidBackButtonAction>> _backButtonActions;
};

}  // namespace ZorvikVune
