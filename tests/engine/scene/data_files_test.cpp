/*
 * Writes small YAML files to a temporary folder and checks when DataFiles parses them and which
 * copy it hands out. One test compares the addresses of documents that several threads ask for at
 * once. The other changes the files after a read ahead, so that the text a document holds tells
 * whether it was parsed before or after the change.
 */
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
    // Sized before the threads start, as each reader keeps a reference to its own element; growing
    // the vector later would leave those dangling.
    std::vector<std::vector<const DataNode*>> seen(4);
    std::vector<std::jthread> readers;
    for (auto& each : seen) {
        readers.emplace_back([&data, &each] {
            for (const std::string& name : data.List(".yaml")) {
                each.push_back(&data.Document(name, ".yaml"));
            }
        });
    }
    // Destroying a jthread joins it, so every list is complete before it is read below.
    readers.clear();
    for (const auto& each : seen) {
        ASSERT_EQ(each.size(), kFiles);
        for (int file = 0; file < kFiles; ++file) {
            // Equal addresses, not just equal contents, show that the threads share one copy.
            EXPECT_EQ(each[file], seen[0][file]);
        }
    }
    const std::vector<std::string> names = data.List(".yaml");
    for (int file = 0; file < kFiles; ++file) {
        EXPECT_EQ(&data.Document(names[file], ".yaml"), seen[0][file]);
    }
    EXPECT_EQ(data.Document("f7", ".yaml").Require("value").Text(), "7");
}

// Read ahead, a file is parsed as it was then: later changes to it show that it was.
TEST(DataFiles, ReadingAheadParsesWhatAFileNamesAndLeavesAFaultyOneToFailWhereItIsRead) {
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "t");
    const auto write = [&](const std::string& file, const std::string& text) {
        std::ofstream(folder.Path() / file) << text;
    };
    // A template is named here both as a template key and inside a plain string, and t/one in turn
    // names a graph, so the read ahead has to follow references through files. Nothing names
    // t/apart.
    write("a.scene.yaml", "objects:\n  - {template: t/one}\n  - {Field: \"template:t/two\", Other: t/bad}\n");
    write("t/one.template.yaml", "name: one\nGraphOwner: t/flow\n");
    write("t/two.template.yaml", "name: two\n");
    write("t/flow.graph.yaml", "states: {}\n");
    write("t/bad.template.yaml", "name: [\n");
    write("t/apart.template.yaml", "name: apart\n");
    DataFiles data(folder.Path());
    // The wait must come before the files are rewritten, or a document could be parsed from its
    // new text.
    data.ReadAhead("a", ".scene.yaml").wait();

    for (const std::string file :
         {"a.scene.yaml", "t/one.template.yaml", "t/two.template.yaml", "t/flow.graph.yaml", "t/apart.template.yaml"}) {
        write(file, "changed: true\n");
    }
    // The faulty file threw nothing during the read ahead, and its failure is not kept: mended, it
    // reads normally.
    write("t/bad.template.yaml", "name: mended\n");
    EXPECT_EQ(data.Document("a", ".scene.yaml").Require("objects").Items().size(), 2);
    EXPECT_EQ(data.Document("t/one", ".template.yaml").Require("name").Text(), "one");
    EXPECT_EQ(data.Document("t/two", ".template.yaml").Require("name").Text(), "two");
    EXPECT_NE(data.Document("t/flow", ".graph.yaml").Find("states"), nullptr);
    EXPECT_EQ(data.Document("t/bad", ".template.yaml").Require("name").Text(), "mended");
    EXPECT_NE(data.Document("t/apart", ".template.yaml").Find("changed"), nullptr);
}

}  // namespace
}  // namespace Engine
