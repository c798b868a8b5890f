#pragma once

#include <deque>
#include <vector>

#include "games/shooter/backdrop/movers.h"

namespace VozarIzudo {

// A large picture that drifts through the view when it is let go, and stops below it.
class BGObject final : public ScrollDown {
public:
    bool IsMoving() const { return _isMoving; }
    void Release() { _isMoving = true; }

    // Somewhere just above the view.
    void ResetPosition();

private:
    void EachFrame() override;
    float HalfHeight() const;

    bool _isMoving = false;
};

// Lets the background objects go one at a time, and queues again those that have passed.
class BackgroundController final : public Engine::Component {
public:
    static void Describe(Schema<BackgroundController>& schema);

private:
    void FirstFrame() override;
    void ReleaseNext();

    // The first three begin above the view; any others begin below it.
    std::vector<Ref<BGObject>> _bgObjects;
    std::deque<Ref<BGObject>> _availableObjects;
};

}  // namespace VozarIzudo
