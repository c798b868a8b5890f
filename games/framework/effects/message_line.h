#pragma once

#include <string>

#include "games/framework/effects/flying_text.h"

namespace ZorvikVune::Games {

// Shows a flying text of the pool, if need be the one that has shown longest. The texts of a pool show in one place, so
// a new one sends off those that are still there. Null without a pool, or with an empty one.
Zorvik::FlyingText* ShowFlyingText(ComponentPool* pool, std::string text);

// One flying text at a time: a new one sends the last one off.
class MessageLine {
public:
    void Show(ComponentPool* pool, std::string text);
    void Hide();

    // Null while there is none.
    Zorvik::FlyingText* Current() const { return _current.Get(); }

private:
    Engine::Ref<Zorvik::FlyingText> _current;
};

}  // namespace ZorvikVune::Games
