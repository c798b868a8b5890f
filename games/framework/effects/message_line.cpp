/*
 * Hides what a pool has in play before it spawns the next text, and keeps a reference to the
 * latest for its holder to dismiss.
 */
#include "games/framework/effects/message_line.h"

#include <utility>

namespace ZorvikVune::Games {

Zorvik::FlyingText* ShowFlyingText(ComponentPool* pool, std::string text) {
    if (!pool) {
        return nullptr;
    }
    for (const Engine::Ref<PoolEntity>& entity : pool->InPlay()) {
        if (auto* shown = entity ? entity->GetObject().Get<Zorvik::FlyingText>() : nullptr) {
            shown->Hide();
        }
    }
    auto* message = pool->Spawn<Zorvik::FlyingText>(true);
    if (message) {
        message->SetText(std::move(text));
        message->Show();
    }
    return message;
}

void MessageLine::Show(ComponentPool* pool, std::string text) {
    // The last text may be from another pool, which ShowFlyingText would not go through.
    Hide();
    _current = ShowFlyingText(pool, std::move(text));
}

void MessageLine::Hide() {
    // Emptied as it is read, so a second call does nothing.
    if (const auto message = std::exchange(_current, nullptr)) {
        message->Hide();
    }
}

}  // namespace ZorvikVune::Games
