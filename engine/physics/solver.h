#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/contact.h"

class b2Body;
class b2Fixture;
class b2World;

namespace Engine {

class Physics;

// Keeps Box2D's world of dynamic bodies and solid colliders in step with the objects. Triggers never enter it.
class Solver {
public:
    explicit Solver(const Physics& physics);
    ~Solver();

    void Add(Body2D& body);
    void Add(Collider2D& collider);

    // Moves the bodies by one step and adds their collisions to the list, a pair perhaps more than once.
    void Step(std::vector<Contact>& contacts);

private:
    struct Mover {
        Ref<Body2D> component;
        b2Body* body = nullptr;
    };

    struct Solid {
        ColliderInPlay<Collider2D> collider;
        b2Fixture* fixture = nullptr;

        // As the fixture was made: within its body.
        Shape2D shape;
    };

    void DropWhatLeftPlay();
    void Follow(Solid& solid);
    b2Body& BodyFor(const Collider2D& collider);
    void Release(Solid& solid);

    const Physics& _physics;
    std::unique_ptr<b2World> _world;
    std::vector<Mover> _movers;
    std::vector<Solid> _solids;
};

}  // namespace Engine
