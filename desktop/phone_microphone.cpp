/*
 * Starts and stops the microphone library as the engine's recording state changes, and passes its
 * samples on through a callback.
 */
#include "desktop/phone_microphone.h"

#include "engine/audio/microphone.h"
#include "engine/scene/world.h"
#include "native/microphone/microphone.h"

namespace Desktop {
namespace {

void HandOn(const int16_t* buffer, uint32_t size, bool /*moreData*/, void* /*userData*/) {
    Engine::Use<Engine::Microphone>().Hear({buffer, size});
}

}  // namespace

PhoneMicrophone::PhoneMicrophone() : _library(ZQOpenSLMicrophone_Make(), &ZQOpenSLMicrophone_Free) {
    ZQMicrophone_AddMicrophoneCallback(ZQOpenSLMicrophone_GetConfiguration(_library.get()), HandOn, nullptr);
}

PhoneMicrophone::~PhoneMicrophone() {
    // The body runs before _library is freed, so the library is stopped first.
    Listen(false);
}

void PhoneMicrophone::Update() {
    Listen(Engine::Use<Engine::Microphone>().IsRecording());
    if (_listens) {
        ZQOpenSLMicrophone_Update(_library.get());
    }
}

void PhoneMicrophone::Listen(bool listens) {
    // Update asks each frame; only a change gets through, so Start and Stop alternate.
    if (listens != _listens) {
        _listens = listens;
        listens ? ZQOpenSLMicrophone_Start(_library.get()) : ZQOpenSLMicrophone_Stop(_library.get());
    }
}

}  // namespace Desktop
