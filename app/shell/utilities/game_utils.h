#pragma once

#include <string>
#include <string_view>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

// Named messages and sounds for the games, now or after a delay.
namespace GameUtils {

// To every active object of the loaded scenes.
void Broadcast(std::string_view message, const Engine::Value& argument = {});

// To the target's object and all below it. The wait is a routine of the target, and ends with it.
void BroadcastMessageAfterDelay(Engine::Component& target, float delay, std::string message,
                                Engine::Value argument = {});

void PlaySoundAfterDelay(Engine::Vec3 position, Engine::AudioClip clip, float delay, float volume);

}  // namespace GameUtils
