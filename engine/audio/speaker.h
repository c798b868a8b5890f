#pragma once

namespace Engine {

class Mixer;

// The sound device, which plays what the mixer makes, pulled on the device's own thread.
class Speaker {
public:
    // Throws std::runtime_error if there is no device.
    explicit Speaker(Mixer& mixer);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    void SetPaused(bool paused);

private:
    static void Pull(void* speaker, unsigned char* stream, int bytes);

    Mixer& _mixer;
    unsigned _device = 0;
};

}  // namespace Engine
