/*
 * Sends messages and sounds at once or after a wait. A delayed message runs as a routine on the
 * target component, while a delayed sound gets a new object of its own, so it needs no caller that
 * stays alive.
 */
#include "app/shell/utilities/game_utils.h"

#include "app/shell/audio/audio_triggers.h"
#include "engine/scene/world.h"

namespace GameUtils {
namespace {

// The message and argument are taken by value because the routine outlives the call that started
// it; references could dangle after the wait.
Engine::Routine BroadcastLater(Engine::Object* object, float delay, std::string message, Engine::Value argument) {
    co_await Engine::Seconds(delay);
    object->Broadcast(message, argument);
}

}  // namespace

void Broadcast(std::string_view message, const Engine::Value& argument) {
    Engine::World::Current().Broadcast(message, argument);
}

void BroadcastMessageAfterDelay(Engine::Component& target, float delay, std::string message, Engine::Value argument) {
    target.StartRoutine(BroadcastLater(&target.Owner(), delay, std::move(message), std::move(argument)));
}

void PlaySoundAfterDelay(Engine::Vec3 position, Engine::AudioClip clip, float delay, float volume) {
    Engine::Object& object = Engine::CreateObject("Coroutine");
    object.SetPosition(position);
    auto& player = object.Add<ZorvikVune::AudioEvents::PlaySoundAfterDelay>();
    // These are set after Add has returned, so whatever the component does inside Add sees its
    // defaults.
    player.Sound = std::move(clip);
    player.Delay = delay;
    player.Volume = volume;
}

}  // namespace GameUtils
