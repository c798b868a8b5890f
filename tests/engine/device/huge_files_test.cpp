#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/audio/mixer.h"
#include "engine/device/files.h"
#include "engine/device/md5.h"
#include "engine/scene/data_node.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

using HugeFiles = WorldTest;

// Every way the app reads a file, of the data, the sounds, the art and the content, meets a file that has grown huge
// (a sparse one, at no cost to the disk) without reading it into memory, and names it.
TEST_F(HugeFiles, EveryReaderRefusesOneByItsSizeAndNamesIt) {
    constexpr std::uintmax_t kHuge = std::uintmax_t{2} << 30;
    struct Case {
        const char* file;
        std::function<bool(const fs::path&)> refuses;
        const char* said;  // What the log or the fault says beside the file's name.
    };
    const Case cases[] = {
        // Art, shaders, fonts and texts.
        {"art.svg", [](const fs::path& file) { return !Engine::ReadFile(file); }, "is larger than"},
        {"sound.wav",
         [](const fs::path& file) {
             Engine::Mixer mixer(file.parent_path());
             mixer.Play(1, file.filename(), false, 1, false);
             return !mixer.IsPlaying(1);
         },
         "it is larger than the app reads"},
        {"digested.fw",
         [](const fs::path& file) {
             // A digest gives its caller the fault, and the caller names the file.
             std::error_code error;
             const bool refused = !Engine::Md5OfFile(file, Engine::kMaxFileBytes, error);
             Engine::Log::Warning("{}: {}", file.string(), error.message());
             return refused && error == Engine::FileError::TooLarge;
         },
         "it is larger than the app reads"},
        {"scene.yaml",
         [](const fs::path& file) {
             try {
                 Engine::DataNode::Load(file);
                 return false;
             } catch (const Engine::DataError& fault) {
                 Engine::Log::Warning("{}", fault.what());
                 return true;
             }
         },
         "expected a file of at most"},
    };
    for (const Case& huge : cases) {
        SCOPED_TRACE(huge.file);
        const fs::path file = folder.Path() / huge.file;
        std::ofstream(file) << "a";
        fs::resize_file(file, kHuge);
        log.clear();
        EXPECT_TRUE(huge.refuses(file));
        EXPECT_TRUE(Logged(file.filename().string())) << testing::PrintToString(log);
        EXPECT_TRUE(Logged(huge.said)) << testing::PrintToString(log);
    }
}

}  // namespace
}  // namespace Testing
