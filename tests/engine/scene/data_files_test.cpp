#include "engine/scene/data_files.h"

#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/temporary_folder.h"

namespace Engine {
namespace {

// The sound catalog reads its files on a thread of its own while the first scene is read on the main one.
TEST(DataFiles, ThreadsThatReadAtOnceEachGetTheOneParsedCopyOfAFile) {
    const TemporaryFolder folder;
    constexpr int kFiles = 40;
    for (int file = 0; file < kFiles; ++file) {
        std::ofstream(folder.Path() / fmt::format("f{}.yaml", file))
            << fmt::format("value: {}\nlist: [a, b, c]\n", file);
    }
    DataFiles data(folder.Path());
    std::vector<std::vector<const DataNode*>> seen(4);
    std::vector<std::jthread> readers;
    for (auto& each : seen) {
        readers.emplace_back([&data, &each] {
            for (const std::string& name : data.List(".yaml")) {
                each.push_back(&data.Document(name, ".yaml"));
            }
        });
    }
    readers.clear();
    for (const auto& each : seen) {
        ASSERT_EQ(each.size(), kFiles);
        for (int file = 0; file < kFiles; ++file) {
            EXPECT_EQ(each[file], seen[0][file]);
        }
    }
    const std::vector<std::string> names = data.List(".yaml");
    for (int file = 0; file < kFiles; ++file) {
        EXPECT_EQ(&data.Document(names[file], ".yaml"), seen[0][file]);
    }
    EXPECT_EQ(data.Document("f7", ".yaml").Require("value").Text(), "7");
}

}  // namespace
}  // namespace Engine
