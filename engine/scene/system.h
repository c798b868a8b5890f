#pragma once

#include "engine/core/tracked.h"

namespace Engine {

// The moments of a frame at which systems work, in order.
enum class Phase {
    Input,
    Pointers,
    PhysicsStep,  // Once for each step that is due, after EachPhysicsStep.
    Graphs,       // After EachFrame, routines and delayed calls.
    Animation,    // Before AfterFrame.
    Layout,       // The last before drawing.
    EndOfFrame,   // After destruction.
};

// A part of the engine of which a world has one, made on first use and kept until after the last object is gone.
class System : public Tracked {
public:
    virtual void Run(Phase /*phase*/) {}
};

}  // namespace Engine
