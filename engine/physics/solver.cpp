/*
 * Moves the dynamic bodies with a Box2D world and records what their solid colliders hit.
 * Components own the truth: each step copies positions, velocities and shapes into the world, runs
 * it, and copies positions and velocities back. A mover ties a component to its Box2D body, and a
 * solid ties a collider to its fixture. Box2D objects that lost their component are destroyed
 * before the copying starts.
 */
#include "engine/physics/solver.h"

#include <box2d/box2d.h>

#include "engine/physics/physics.h"

namespace Engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Differences below this are rounding in the object's matrix, and not worth a new fixture.
constexpr float kShapeToleranceUnits = 1e-4f;

b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

float RadiansOf(const Shape2D& shape) {
    return std::atan2(shape.right.y, shape.right.x);
}

bool AreAlike(const Shape2D& a, const Shape2D& b) {
    // A turned circle is the same circle, so its turn does not count.
    const float turn = a.IsCircle() ? 0 : glm::distance(a.right, b.right);
    return std::max({glm::distance(a.center, b.center), glm::distance(a.halfSize, b.halfSize),
                     std::abs(a.radius - b.radius), turn}) < kShapeToleranceUnits;
}

b2Fixture* MakeFixture(b2Body& body, const Shape2D& shape, Collider2D& collider) {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2FixtureDef definition;
    if (shape.IsCircle()) {
        circle.m_p = ToBox2D(shape.center);
        circle.m_radius = shape.radius;
        definition.shape = &circle;
    } else {
        // A capsule is a sliver with a thick skin: one fixture, so there is no seam to catch on.
        const Vec2 half = glm::max(shape.halfSize, b2_linearSlop);
        polygon.SetAsBox(half.x, half.y, ToBox2D(shape.center), RadiansOf(shape));
        // The skin gives back what the sliver takes: a capsule of radius 0.5 is still 0.5 thick on
        // either side of its middle line.
        polygon.m_radius = std::max(shape.radius - b2_linearSlop, b2_polygonRadius);
        definition.shape = &polygon;
    }
    definition.friction = 0;
    definition.restitution = 1;
    // Box2D takes the bounce out of contacts slower than this threshold, so zero lets slow ones
    // bounce too.
    definition.restitutionThreshold = 0;
    // ColliderOf casts this back, so the pointer must be of exactly the type Collider2D. The
    // fixture has to go before the collider does.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    return body.CreateFixture(&definition);
}

Collider2D& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

// Sees every touching pair just before it is solved, which is where filters act on standing contacts too.
class ContactRecorder final : public b2ContactListener {
public:
    ContactRecorder(const Physics& physics, std::vector<Contact>& contacts) : _physics(physics), _contacts(contacts) {}

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        b2Fixture& a = *contact->GetFixtureA();
        b2Fixture& b = *contact->GetFixtureB();
        if (!_physics.CanTouch(ColliderOf(a), ColliderOf(b))) {
            // This holds for the current step only, as Box2D enables a contact again when it next
            // updates it. That is why the question is asked each time.
            contact->SetEnabled(false);
            return;
        }
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from its first fixture to its second, and a contact's from `b` to
        // `a`, hence the minus. If `a` lies on top of `b`, (0, -1) becomes (0, 1). The velocities
        // are still those from before this contact is solved.
        _contacts.push_back({Contact::Kind::Collision2D, ColliderOf(a), ColliderOf(b), FromBox2D(manifold.points[0]),
                             -FromBox2D(manifold.normal),
                             FromBox2D(b.GetBody()->GetLinearVelocity() - a.GetBody()->GetLinearVelocity())});
    }

private:
    const Physics& _physics;
    std::vector<Contact>& _contacts;
};

}  // namespace

Solver::Solver(const Physics& physics) : _physics(physics), _world(std::make_unique<b2World>(b2Vec2_zero)) {
    // Box2D does not update contacts between sleeping bodies, so a standing contact would go
    // unrecorded and seem to end.
    _world->SetAllowSleeping(false);

    // Nothing rests on anything, and last step's impulse would only add to a bounce.
    _world->SetWarmStarting(false);
}

Solver::~Solver() = default;

void Solver::Add(Body2D& body) {
    // A body that was disabled and enabled again between two steps is still listed, and must not
    // get a second Box2D body.
    if (std::any_of(_movers.begin(), _movers.end(), [&](const Mover& mover) { return mover.component == &body; })) {
        return;
    }
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.fixedRotation = true;
    // Sweeps the body against other dynamic ones too, so that two fast bodies do not pass through
    // each other.
    definition.bullet = true;
    b2Body* made = _world->CreateBody(&definition);
    _movers.push_back({body, made});
}

void Solver::Add(Collider2D& collider) {
    _solids.push_back({collider});
}

void Solver::Step(std::vector<Contact>& contacts) {
    DropWhatLeftPlay();
    // Static bodies do not collide with one another, so without a mover there is nothing to find.
    if (_movers.empty()) {
        return;
    }
    // Bodies are placed before the colliders follow, because Follow measures a fixture from its
    // body's position.
    for (const auto& [component, body] : _movers) {
        body->SetTransform(ToBox2D(component->Owner().Position2D()), 0);
        body->SetLinearVelocity(ToBox2D(component->Velocity()));
    }
    for (Solid& solid : _solids) {
        Follow(solid);
    }

    ContactRecorder recorder(_physics, contacts);
    _world->SetContactListener(&recorder);
    _world->Step(Time::kStepSeconds, kVelocityIterations, kPositionIterations);
    // The recorder lives on the stack, and the world must not keep a pointer to it.
    _world->SetContactListener(nullptr);

    for (const auto& [component, body] : _movers) {
        component->SetVelocity(FromBox2D(body->GetLinearVelocity()));
        if (const Vec2 position = FromBox2D(body->GetPosition()); position != component->Owner().Position2D()) {
            component->Owner().SetPosition2D(position);
        }
    }
}

void Solver::DropWhatLeftPlay() {
    // Goes first, while the bodies that hold these fixtures still exist.
    for (Solid& solid : _solids) {
        if (!solid.collider) {
            Release(solid);
        }
    }
    std::erase_if(_solids, [](const Solid& solid) { return !solid.collider; });

    std::erase_if(_movers, [this](const Mover& mover) {
        if (mover.component && mover.component->IsActiveAndEnabled()) {
            return false;
        }
        // Destroying a body frees its fixtures. Solids that are still in play forget theirs here,
        // and Follow makes them new ones in the same step.
        for (Solid& solid : _solids) {
            if (solid.fixture && solid.fixture->GetBody() == mover.body) {
                solid.fixture = nullptr;
            }
        }
        _world->DestroyBody(mover.body);
        return true;
    });
}

// A collider with no dynamic body is carried by a static one, so that it pushes others aside but gives them no speed.
void Solver::Follow(Solid& solid) {
    b2Body& body = solid.fixture ? *solid.fixture->GetBody() : BodyFor(*solid.collider);
    Shape2D shape = solid.collider->WorldShape();
    if (body.GetType() == b2_dynamicBody) {
        // The body is never turned, so the fixture carries the shape's turn and its place relative
        // to the body. With the body at (10, 2), a shape at (10, 3) is stored at (0, 1), which
        // stays the same as the object moves.
        shape.center -= FromBox2D(body.GetPosition());
    } else {
        if (body.GetPosition() != ToBox2D(shape.center) || body.GetAngle() != RadiansOf(shape)) {
            body.SetTransform(ToBox2D(shape.center), RadiansOf(shape));
        }
        // The static body already has the place and turn, so the fixture is centered on it, and
        // only a change of size needs a new one.
        shape = {.halfSize = shape.halfSize, .radius = shape.radius};
    }
    // The comparison is with the shape the fixture was made from, so small drifts add up: of steps
    // of 0.00003, the fourth brings a new fixture.
    if (solid.fixture && AreAlike(shape, solid.shape)) {
        return;
    }
    if (solid.fixture) {
        body.DestroyFixture(solid.fixture);
    }
    solid.shape = shape;
    solid.fixture = MakeFixture(body, shape, *solid.collider);
    if (body.GetType() == b2_dynamicBody) {
        // The fixtures have no density, so the mass is set by hand. With equal masses, bodies that
        // meet head-on at speeds 3 and -1 swap them.
        const b2MassData unitMass{1, b2Vec2_zero, 0};
        body.SetMassData(&unitMass);
    }
}

b2Body& Solver::BodyFor(const Collider2D& collider) {
    for (const Mover& mover : _movers) {
        if (&mover.component->Owner() == &collider.Owner()) {
            return *mover.body;
        }
    }
    // A default definition is a static body. It carries this one collider, so Release can destroy
    // the two together.
    const b2BodyDef fixed;
    return *_world->CreateBody(&fixed);
}

void Solver::Release(Solid& solid) {
    if (!solid.fixture) {
        return;
    }
    // A dynamic body belongs to its mover and may hold other fixtures, so it is left standing.
    if (b2Body* body = solid.fixture->GetBody(); body->GetType() == b2_dynamicBody) {
        body->DestroyFixture(solid.fixture);
    } else {
        _world->DestroyBody(body);
    }
    solid.fixture = nullptr;
}

}  // namespace Engine
