#pragma once

#include <memory>

struct ZQMicrophone;

namespace Desktop {

// Hands the engine's microphone what the microphone library hears (the bench's voice, or else the room) for as long as
// the app records with it.
class PhoneMicrophone {
public:
    PhoneMicrophone();
    PhoneMicrophone(const PhoneMicrophone&) = delete;
    PhoneMicrophone& operator=(const PhoneMicrophone&) = delete;
    ~PhoneMicrophone();

    // Once a frame, after the bench has moved on.
    void Update();

private:
    void Listen(bool listens);

    std::unique_ptr<ZQMicrophone, void (*)(ZQMicrophone*)> _library;
    bool _listens = false;
};

}  // namespace Desktop
