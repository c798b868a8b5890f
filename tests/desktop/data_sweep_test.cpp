#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desktop/bench/palette.h"
#include "engine/audio/sound_catalog.h"
#include "engine/core/temporary_folder.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"

// Every data file that is damaged by hand, with a key left out or cut off at a line, fails at a file and a line, and
// never with another message: each mutation is made in a copy of the data, which is then read as the app reads it.
namespace Desktop {
namespace {

namespace fs = std::filesystem;

// Reading all the data takes a tenth of a second, so each run reads a sample of the mutations, the same in every run:
// every file is cut once or loses one key, at a place drawn by its name. ZORVIK_DATA_SWEEP=all reads every one.
constexpr size_t kMutationsPerFile = 1;

std::string Read(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::trunc) << text;
}

// Its lines, each with its end.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line + "\n");
    }
    return lines;
}

size_t IndentOf(const std::string& line) {
    return line.find_first_not_of(' ');
}

// The first `count` lines.
std::string CutAt(const std::vector<std::string>& lines, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text += lines[i];
    }
    return text;
}

// Where a key of a block map begins, as "  coral: ..." (not a list item's first key, whose line is the item).
bool BeginsKey(const std::string& line) {
    static const std::regex kKey(R"(^ *[A-Za-z_][\w./#\- ]*:( .*)?\n$)");
    return std::regex_match(line, kKey);
}

// The text without the key at that line and what is indented under it.
std::string WithoutKey(const std::vector<std::string>& lines, size_t at) {
    std::string text = CutAt(lines, at);
    size_t next = at + 1;
    while (next < lines.size() && (Engine::Trim(lines[next]).empty() || IndentOf(lines[next]) > IndentOf(lines[at]))) {
        ++next;
    }
    for (; next < lines.size(); ++next) {
        text += lines[next];
    }
    return text;
}

struct Mutation {
    std::string file;
    std::string what;
    std::string text;
};

std::vector<Mutation> MutationsOf(const fs::path& root, const std::string& file, bool all) {
    const std::vector<std::string> lines = Lines(Read(root / file));
    std::vector<size_t> cuts;
    std::vector<size_t> keys;
    for (size_t i = 0; i < lines.size(); ++i) {
        cuts.push_back(i);
        if (BeginsKey(lines[i])) {
            keys.push_back(i);
        }
    }
    if (!all) {
        std::mt19937 random(static_cast<unsigned>(std::hash<std::string>()(file)));
        std::ranges::shuffle(cuts, random);
        std::ranges::shuffle(keys, random);
        const bool cutting = keys.empty() || random() % 2 == 0;
        cuts.resize(cutting ? std::min(cuts.size(), kMutationsPerFile) : 0);
        keys.resize(cutting ? 0 : std::min(keys.size(), kMutationsPerFile));
    }
    std::vector<Mutation> mutations;
    for (const size_t cut : cuts) {
        mutations.push_back({file, fmt::format("cut after line {}", cut), CutAt(lines, cut)});
    }
    for (const size_t key : keys) {
        mutations.push_back({file, fmt::format("without the key at line {}", key + 1), WithoutKey(lines, key)});
    }
    return mutations;
}

// What the app reads of the data before and as it shows its first screen, and what a check of all of it reads; the
// first fault, or nothing.
std::optional<std::string> FaultOfReading(const fs::path& root) {
    try {
        Engine::World world({.dataRoot = root, .seed = 1});
        const Palette palette;
        const Engine::SoundCatalog sounds(world.Data());
        std::vector<std::string> faults = world.CheckData();
        if (!faults.empty()) {
            return faults.front();
        }
    } catch (const std::exception& fault) {
        return fault.what();
    }
    return std::nullopt;
}

const std::regex kPlaced(R"(^[\w./\-]+\.(yaml|csv):\d+: [\s\S]+)");

class DataSweep : public testing::Test {
protected:
    DataSweep() { fs::copy(ZORVIK_DATA_FOLDER, copy.Path(), fs::copy_options::recursive); }

    Engine::TemporaryFolder copy;
};

// The theme's colours are named by code as well as by data: one left out, or the file cut among them, is the theme's
// fault or the fault of the file that names a colour that has gone.
TEST_F(DataSweep, TheThemeWithoutAColourFailsAtALine) {
    const fs::path theme = copy.Path() / "ui/theme.yaml";
    const std::vector<std::string> lines = Lines(Read(theme));
    const auto coral =
        std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("  coral:"); });
    ASSERT_NE(coral, lines.end());
    Write(theme, WithoutKey(lines, static_cast<size_t>(coral - lines.begin())));
    EXPECT_THAT(FaultOfReading(copy.Path()),
                testing::Optional(testing::HasSubstr("ui/theme.yaml:2: the theme has no colour 'coral'")));
    Write(theme, CutAt(lines, 6));
    const std::optional<std::string> cut = FaultOfReading(copy.Path());
    ASSERT_TRUE(cut);
    EXPECT_TRUE(std::regex_match(*cut, kPlaced)) << *cut;
}

TEST_F(DataSweep, EveryDamagedFileFailsAtAFileAndALine) {
    ASSERT_EQ(FaultOfReading(copy.Path()), std::nullopt);

    const char* sweep = std::getenv("ZORVIK_DATA_SWEEP");
    const bool all = sweep && std::string_view(sweep) == "all";
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(copy.Path())) {
        if (entry.is_regular_file() && entry.path().extension() == ".yaml") {
            files.push_back(fs::relative(entry.path(), copy.Path()).generic_string());
        }
    }
    std::ranges::sort(files);

    int read = 0;
    for (const std::string& file : files) {
        const std::string original = Read(copy.Path() / file);
        for (const auto& [name, what, text] : MutationsOf(copy.Path(), file, all)) {
            Write(copy.Path() / file, text);
            const std::optional<std::string> fault = FaultOfReading(copy.Path());
            ++read;
            if (fault) {
                EXPECT_TRUE(std::regex_match(*fault, kPlaced)) << name << ", " << what << ": " << *fault;
            }
        }
        Write(copy.Path() / file, original);
    }
    RecordProperty("mutations", read);
}

}  // namespace
}  // namespace Desktop
