/*
 * Runs engine scenes inside a test. Scene text goes into the world's data as a named document, is
 * loaded by that name, and is brought up by running a frame, after which objects are found by
 * path. The log sink fills `log` and `exceptions` meanwhile, and the destructor expects the latter
 * to be empty.
 */
#include "tests/support/world_test.h"

#include "engine/core/text.h"
#include "tests/support/log_test.h"

namespace Testing {
namespace {

constexpr std::chrono::sys_days kWallStart = std::chrono::year(2026) / 1 / 1;

}  // namespace

WorldTest::WorldTest()
    : world({.dataRoot = ZORVIK_DATA_FOLDER, .seed = 1, .wallStart = kWallStart}), _sink(KeepLines(log, exceptions)) {}

WorldTest::~WorldTest() {
    // Quitting comes before the check, so that an exception caught while the world shuts down
    // still fails the test.
    world.Quit();
    EXPECT_THAT(exceptions, testing::IsEmpty());
}

Engine::Scene& WorldTest::LoadObjects(const std::string& yaml) {
    const std::string name = fmt::format("Test{}", ++_sceneCount);
    AddScene(name, yaml);
    world.LoadScene(name);
    RunFrames();
    Engine::Scene* scene = world.FindScene(name);
    if (!scene) {
        throw std::runtime_error("the scene did not load");
    }
    return *scene;
}

void WorldTest::AddScene(const std::string& name, const std::string& objectsYaml) {
    // The format indents the first line and the replacement indents the later ones, so the list
    // keeps its own nesting under `objects:`.
    world.Data().AddDocument(name + ".scene.yaml", fmt::format("name: {}\nobjects:\n  {}", name,
                                                               Engine::ReplaceAll(objectsYaml, "\n", "\n  ")));
}

Engine::Object& WorldTest::At(std::string_view path) {
    auto scenes = world.Scenes();
    // Added last, so that a loaded scene's object wins over a persistent one at the same path.
    scenes.push_back(&world.PersistentScene());
    for (Engine::Scene* scene : scenes) {
        if (Engine::Object* found = scene->Holder().Find(path)) {
            return *found;
        }
    }
    throw std::runtime_error(fmt::format("there is no object '{}'", path));
}

void WorldTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        world.RunFrame();
    }
}

void WorldTest::RunSeconds(float seconds) {
    RunFrames(Engine::RoundToInt(seconds * Engine::Time::kFramesPerSecond));
}

bool WorldTest::Logged(std::string_view text) const {
    return AnyContains(log, text);
}

}  // namespace Testing
