/*
 * Keeps the list of a level's walls and decides which of them each ball collides with. When a ball
 * changes colour, OnIgnoreColor goes through the listed walls that have a collider; one that
 * should be solid but overlaps the ball goes on a waiting list. ProcessDeferredColorIgnores has to
 * be called again and again afterwards, as it is what ends those waits.
 */
#include "games/shake/walls.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "games/shake/colors.h"
#include "games/shake/constants.h"
#include "games/shake/pieces.h"

namespace shakedown {

namespace {

constexpr std::size_t kMaxColorTrackers = 50;

// A ball reaches as far as its scale.
bool IsInside(const Engine::Collider2D& ball, const Engine::Collider2D& wall) {
    const Engine::Object& object = ball.Owner();
    const auto walls = Engine::LayerMask::Of(Engine::Layer::Named("Wall"));
    const auto overlaps = Engine::Use<Engine::Physics>().OverlapCircle(object.Position2D(), object.Scale().x, walls);
    return std::find(overlaps.begin(), overlaps.end(), &wall) != overlaps.end();
}

}  // namespace

REGISTER_COMPONENT(ShakeDownWall);
REGISTER_COMPONENT(ShakeDownWallManager);

void ShakeDownWall::FirstFrame() {
    if (auto* renderer = Owner().Get<Engine::Renderer>()) {
        renderer->SetRenderQueue(ShakeDownConstants::kRenderLastQueue);
    }
}

void ShakeDownWallManager::RegisterWithManager() {
    _walls.clear();
    ListenFor(Message::kWallAdded, {this, &ShakeDownWallManager::OnWallAdded});
    ListenFor(Message::kWallDestroyed, {this, &ShakeDownWallManager::OnWallDestroyed});
}

void ShakeDownWallManager::Replace(Engine::Object* wallOld, Engine::Object* wallNew) {
    OnWallDestroyed(wallOld);
    OnWallAdded(wallNew);
}

void ShakeDownWallManager::OnWallAdded(Engine::Object* wall) {
    if (wall && std::find(_walls.begin(), _walls.end(), wall) == _walls.end()) {
        _walls.emplace_back(wall);
    }
}

void ShakeDownWallManager::OnIgnoreColor(const ColorChangeInfo& change) {
    auto& ball = change.ball->Require<Engine::Collider2D>();
    // The ball's earlier waits go first. They belong to its previous colour and could later make
    // solid a wall that the new colour passes through.
    std::erase_if(_colorTrackers, [&ball](const IgnoreColorInfo& tracker) { return tracker.ball == &ball; });
    for (const auto& object : _walls) {
        auto* wall = object->Get<Engine::Collider2D>();
        if (!wall) {
            continue;
        }
        if (!ColorsInteract(ColorOf(*object), change.color)) {
            ball.SetIgnored(*wall);
        } else if (_colorTrackers.size() < kMaxColorTrackers && IsInside(ball, *wall)) {
            // The pair keeps its present ignore state while it waits. With 50 pairs waiting, the
            // next one takes the solid branch at once.
            _colorTrackers.push_back({ball, wall});
        } else {
            ball.SetIgnored(*wall, false);
        }
    }
}

void ShakeDownWallManager::ProcessDeferredColorIgnores() {
    std::erase_if(_colorTrackers, [](const IgnoreColorInfo& tracker) {
        // A ball or wall that has gone ends the wait, with nothing left to restore.
        if (!tracker.ball || !tracker.wall) {
            return true;
        }
        if (IsInside(*tracker.ball, *tracker.wall)) {
            return false;
        }
        tracker.ball->SetIgnored(*tracker.wall, false);
        return true;
    });
}

}  // namespace shakedown
