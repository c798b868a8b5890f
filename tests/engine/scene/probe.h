/*
 * Gives scene tests a component that writes its life-cycle calls down as text, and a fixture that
 * reads them back. Its hooks, but for the physics step, add a line to one journal that all probes
 * share, so a test can check the order of calls across objects. Tests can also hang functions of
 * their own on the physics step and on disabling.
 */
#pragma once

#include "engine/scene/message.h"
#include "tests/support/world_test.h"

namespace Engine {

// Messages of a kind of their own, as a game's bus has, that the probe answers with a handler.
struct ProbeMessages {
    static constexpr bool kIgnoresCase = true;
};

// Writes "<object>.<hook>" in the test's journal.
class Probe : public Component {
public:
    static void Describe(Schema<Probe>& schema) {
        schema.Field("number", &Probe::number)
            .Field("target", &Probe::target)
            .Field("fired", &Probe::fired)
            .Field("message", &Probe::message)
            .Field("heard", &Probe::heard)
            .Operation("SetNumber", &Probe::SetNumber)
            .Operation("Ping", &Probe::Ping)
            .Handler<ProbeMessages>("Pong", &Probe::Ping);
    }

    void SetNumber(float value) { number = value; }
    void Ping() { Note("ping"); }
    void Note(std::string_view what) const { journal.push_back(fmt::format("{}.{}", Owner().Name(), what)); }

    static inline std::vector<std::string> journal;

    float number = 0;
    Ref<Probe> target;
    WiredEvent<float> fired;
    Message<> message;
    Message<ProbeMessages> heard;
    std::function<void()> eachStep;
    std::function<void()> whenDisabled;

private:
    void WhenCreated() override { Note("created"); }
    void WhenEnabled() override { Note("enabled"); }
    void FirstFrame() override { Note("first"); }
    void WhenDestroyed() override { Note(target ? "destroyed with target" : "destroyed"); }

    void EachPhysicsStep() override {
        if (eachStep) {
            eachStep();
        }
    }

    void WhenDisabled() override {
        // Noted before the test's function runs, so anything that function writes comes after
        // "disabled".
        Note("disabled");
        if (whenDisabled) {
            whenDisabled();
        }
    }
};

class ProbeTest : public Testing::WorldTest {
protected:
    // The journal is static and would carry lines from one test into the next. This base
    // constructor runs before a derived fixture's members are built, so the "created" of a probe
    // made there is kept.
    ProbeTest() { Probe::journal.clear(); }

    // What has happened since the last call.
    static std::vector<std::string> Journal() { return std::exchange(Probe::journal, {}); }
};

}  // namespace Engine
