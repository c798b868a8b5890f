#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/contact.h"
#include "engine/scene/system.h"

namespace Engine {

class LayerMatrix;
class Solver;

// Moves the dynamic bodies, finds what touches what, and then tells the listeners on both sides.
class Physics final : public System {
public:
    Physics();
    ~Physics() override;

    // The colliders in play that a circle or sphere touches as things stand now, triggers and ignored ones too.
    std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All()) const;
    std::vector<Collider3D*> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All()) const;

    // Whether their layers meet and they do not ignore each other.
    bool CanTouch(const Collider& a, const Collider& b) const;

    // Components enter themselves when they are enabled. Those that are no longer so are dropped at the next step.
    std::uint64_t NextSerial() { return ++_lastSerial; }
    void Add(Body2D& body);
    void Add(Collider2D& collider);
    void Add(Collider3D& collider);
    void Add(const LayerMatrix& matrix);
    void Remove(const LayerMatrix& matrix);

    void Run(Phase phase) override;

private:
    struct Flat {
        ColliderInPlay<Collider2D> collider;
        const Body2D* body = nullptr;
    };

    // A 2D collider that can touch something in this step.
    struct Candidate {
        Box bounds;
        LayerMask layer;
        LayerMask meets;
        Shape2D shape;
        const Flat* flat = nullptr;
    };

    struct Volume {
        ColliderInPlay<Collider3D> collider;
        bool heard = false;
        std::optional<Shape3D> shape;
        Vec3 travel;
    };

    LayerMask LayersMet(const Collider& collider) const;
    bool LayersMeet(const Collider& a, const Collider& b) const;
    void ApplyMatrices();
    void FindTriggers2D();
    void FindTriggers3D();
    void Deliver();
    bool Deliver(const Contact& contact, ContactStage stage) const;

    std::unique_ptr<Solver> _solver;
    std::vector<Flat> _flats;
    std::vector<Candidate> _candidates;
    std::vector<Volume> _volumes;
    std::vector<const LayerMatrix*> _matrices;
    std::array<LayerMask, Layer::kMaxCount> _layersMet;

    // Those of this step and of the last, the latter in order.
    std::vector<Contact> _contacts;
    std::vector<Contact> _standing;
    std::uint64_t _lastSerial = 0;
};

}  // namespace Engine
