#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"
#include "engine/scene/world.h"

namespace Testing {

using Engine::TemporaryFolder;

// A test with a world on the project's data and the stepped clock. An exception that the engine had to catch fails the
// test, unless the test takes it out of `exceptions`.
class WorldTest : public testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    // Loads a scene from the list of its objects, and runs the frame that creates and starts them.
    Engine::Scene& LoadObjects(const std::string& yaml);

    // Adds a scene that the test can load by that name.
    void AddScene(const std::string& name, const std::string& objectsYaml);

    // By path from the top of any scene, active or not. Throws if there is none.
    Engine::Object& At(std::string_view path);

    template <class T>
    T& At(std::string_view path) {
        return At(path).Require<T>();
    }

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    // Whether a line of the log contains the text.
    bool Logged(std::string_view text) const;

    std::vector<std::string> log;
    std::vector<std::string> exceptions;
    TemporaryFolder folder;
    Engine::World world;

private:
    Engine::Log::ScopedSink _sink;
    int _sceneCount = 0;
};

}  // namespace Testing
