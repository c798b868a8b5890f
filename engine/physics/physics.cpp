/*
 * Runs the physics step. The solver moves the bodies and records collisions, two searches add
 * trigger contacts to the same list, and delivery compares that list with the last step's to tell
 * entered, staying and exited contacts apart. A table of which layers meet, rebuilt when a layer
 * matrix comes or goes, filters the pairs. Listeners are called last, when the searches are over.
 */
#include "engine/physics/physics.h"

#include "engine/physics/layer_matrix.h"
#include "engine/physics/solver.h"

namespace Engine {
namespace {

// Entries that left play since the last step are still in the list, so each is checked before use.
// Shapes are worked out anew, which lets a query see moves made since that step.
template <class Found, class Entry, class Shape>
std::vector<Found*> Overlapping(const std::vector<Entry>& entries, const Shape& shape, LayerMask layers) {
    std::vector<Found*> found;
    for (const Entry& entry : entries) {
        const auto& collider = entry.collider;
        if (collider && layers.Has(collider->Owner().GetLayer()) && collider->WorldShape().Overlaps(shape)) {
            found.push_back(&*collider);
        }
    }
    return found;
}

}  // namespace

Physics::Physics() : _solver(std::make_unique<Solver>(*this)) {
    // Fills the table before there is a matrix, so that layers meet by default.
    ApplyMatrices();
}

Physics::~Physics() = default;

std::vector<Collider2D*> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) const {
    return Overlapping<Collider2D>(_flats, Shape2D{.center = center, .radius = radius}, layers);
}

std::vector<Collider3D*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) const {
    return Overlapping<Collider3D>(_volumes, Shape3D{.center = center, .radius = radius}, layers);
}

bool Physics::CanTouch(const Collider& a, const Collider& b) const {
    return LayersMeet(a, b) && !a.Ignores(b);
}

void Physics::Add(Body2D& body) {
    _solver->Add(body);
}

void Physics::Add(Collider2D& collider) {
    _flats.push_back({collider, collider.Owner().GetInParents<Body2D>()});
    // Triggers stay out of the solver, which would make bodies bounce off them. FindTriggers2D
    // looks for them instead.
    if (!collider.IsTrigger()) {
        _solver->Add(collider);
    }
}

void Physics::Add(Collider3D& collider) {
    _volumes.push_back({collider});
}

void Physics::Add(const LayerMatrix& matrix) {
    _matrices.push_back(&matrix);
    ApplyMatrices();
}

void Physics::Remove(const LayerMatrix& matrix) {
    std::erase(_matrices, &matrix);
    ApplyMatrices();
}

// The searches use their colliders unchecked, so those out of play must be dropped first. Triggers
// come after the solver, to be tested where the bodies end up.
void Physics::Run(Phase phase) {
    if (phase != Phase::PhysicsStep) {
        return;
    }
    std::erase_if(_flats, [](const Flat& flat) { return !flat.collider; });
    std::erase_if(_volumes, [](const Volume& volume) { return !volume.collider; });
    _contacts.clear();
    _solver->Step(_contacts);
    FindTriggers2D();
    FindTriggers3D();
    Deliver();
}

LayerMask Physics::LayersMet(const Collider& collider) const {
    return _layersMet[static_cast<size_t>(collider.Owner().GetLayer().Index())];
}

bool Physics::LayersMeet(const Collider& a, const Collider& b) const {
    // Asking one way is enough, since ApplyMatrices enters each pair in both rows.
    return LayersMet(a).Has(b.Owner().GetLayer());
}

void Physics::ApplyMatrices() {
    // With several matrices the pairs add up. A row for layer 2 whose others are layers 1 and 3
    // sets bits 1 and 3 in entry 2, and bit 2 in entries 1 and 3.
    _layersMet.fill(_matrices.empty() ? LayerMask::All() : LayerMask());
    for (const LayerMatrix* matrix : _matrices) {
        for (const auto& [layer, others] : matrix->Rows()) {
            _layersMet[static_cast<size_t>(layer.Index())].bits |= others.bits;
            for (size_t other = 0; other < _layersMet.size(); ++other) {
                if ((others.bits >> other) & 1) {
                    _layersMet[other] = _layersMet[other].With(layer);
                }
            }
        }
    }
    // Comes after the rows, so that a matrix which names this layer cannot bring it back.
    const Layer limbo = Layer::Named("Limbo");
    for (LayerMask& met : _layersMet) {
        met = met.Without(limbo);
    }
    _layersMet[static_cast<size_t>(limbo.Index())] = {};
}

// With the colliders sorted from the bottom up, each needs testing only against the few that begin below its top.
void Physics::FindTriggers2D() {
    _candidates.clear();
    for (const Flat& flat : _flats) {
        const Collider2D& collider = *flat.collider;
        if (const LayerMask meets = LayersMet(collider); meets.bits != 0) {
            const Shape2D shape = collider.WorldShape();
            // A NaN would break the ordering that std::sort relies on.
            if (!std::isnan(shape.Bounds().min.y)) {
                _candidates.push_back(
                    {shape.Bounds(), LayerMask::Of(collider.Owner().GetLayer()), meets, shape, &flat});
            }
        }
    }
    std::sort(_candidates.begin(), _candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.bounds.min.y < b.bounds.min.y; });

    for (auto a = _candidates.begin(); a != _candidates.end(); ++a) {
        // Once one begins above the top of `a`, so do the rest: if `a` spans 0 to 2, a start at
        // 2.5 ends the search.
        for (auto b = a + 1; b != _candidates.end() && b->bounds.min.y <= a->bounds.max.y; ++b) {
            // Equal bodies also covers two nulls, a pair in which neither side moves. These cheap
            // tests spare most of the work of the exact one below.
            if (!(a->meets.bits & b->layer.bits) || a->flat->body == b->flat->body || !a->bounds.Overlaps(b->bounds)) {
                continue;
            }
            Collider2D* older = &*a->flat->collider;
            Collider2D* newer = &*b->flat->collider;
            // The sorted order changes as things move. Ordering by serial keeps the same side
            // first in each step, and so the first to be told.
            if (older->Serial() > newer->Serial()) {
                std::swap(older, newer);
            }
            if ((older->IsTrigger() || newer->IsTrigger()) && !older->Ignores(*newer) && a->shape.Overlaps(b->shape)) {
                _contacts.push_back({Contact::Kind::Trigger2D, *older, *newer});
            }
        }
    }
}

// Few volumes have a listener, and a pair without one is not worth testing.
void Physics::FindTriggers3D() {
    // This loop has to finish before pairs are tested, because a test needs the travel of both
    // sides. On a volume's first step there is no earlier place to sweep from.
    for (Volume& volume : _volumes) {
        const Shape3D shape = volume.collider->WorldShape();
        if (volume.shape) {
            const Vec3 travel = shape.center - volume.shape->center;
            volume.travel = glm::length(travel) <= Collider3D::kMaxSweepUnits ? travel : Vec3(0);
        } else {
            volume.heard = volume.collider->Owner().Get<ContactListener3D>() != nullptr;
        }
        volume.shape = shape;
    }
    for (const Volume& a : _volumes) {
        if (!a.heard) {
            continue;
        }
        for (const Volume& b : _volumes) {
            // Two heard volumes would come up twice, and a volume would meet itself. If 0 and 2
            // are heard and 1 is not, 0 is tested with 1 and 2, and 2 only with 1.
            const bool testedAlready = b.heard && &b <= &a;
            // The difference is the way of `a` as seen from `b`: if they moved 3 and 1 units the
            // same way, `a` came by 2.
            if (testedAlready || !a.shape->SweptInto(*b.shape, a.travel - b.travel)) {
                continue;
            }
            if (&a.collider->Owner() != &b.collider->Owner() && CanTouch(*a.collider, *b.collider)) {
                _contacts.push_back({Contact::Kind::Trigger3D, *a.collider, *b.collider});
            }
        }
    }
}

void Physics::Deliver() {
    // Of a pair that the solver saw twice, the first sight has the velocities from before the bounce.
    std::stable_sort(_contacts.begin(), _contacts.end());
    const auto samePair = [](const Contact& a, const Contact& b) { return a.Key() == b.Key(); };
    _contacts.erase(std::unique(_contacts.begin(), _contacts.end(), samePair), _contacts.end());

    // Both lists are sorted by key here, as the binary searches need. Exits are told before the
    // contacts of this step.
    for (const Contact& contact : _standing) {
        if (!std::binary_search(_contacts.begin(), _contacts.end(), contact)) {
            Deliver(contact, ContactStage::Exited);
        }
    }
    // A new contact that could not be told is forgotten, so it can still enter later. One that
    // already stood is kept even if untold, so that its exit can follow when the touch ends.
    std::erase_if(_contacts, [this](const Contact& contact) {
        const bool stood = std::binary_search(_standing.begin(), _standing.end(), contact);
        return !Deliver(contact, stood ? ContactStage::Stays : ContactStage::Entered) && !stood;
    });
    _standing.swap(_contacts);
}

// What a handler of an earlier contact took out of play has no further contacts in this step.
bool Physics::Deliver(const Contact& contact, ContactStage stage) const {
    // An exit skips the layer test, since layers that no longer meet may be the very reason for
    // it.
    if (!contact.a || !contact.b || (stage != ContactStage::Exited && !LayersMeet(*contact.a, *contact.b))) {
        return false;
    }
    contact.Tell(stage);
    return true;
}

}  // namespace Engine
