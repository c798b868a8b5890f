/*
 * Cuts an animation's text apart at fixed markers and builds frames, palette, speed and transition
 * from the pieces. The pieces are views into the caller's text, so that text has to outlive the
 * parse. The cutting helpers throw std::invalid_argument when a marker is absent, and
 * MatrixAnimationFile::Read turns that into a failure of its data node, with the path. Markers are
 * matched character for character, spaces included.
 */
#include "app/robot/matrix/matrix_animation_text.h"

#include "engine/core/text.h"
#include "engine/device/files.h"
#include "engine/scene/world.h"

namespace _Vune::Scripts::JexoMatrixAnimations {
namespace {

using namespace Zorvik::MatrixAnimations;
using std::string_view;

// Without this check a failed find would go unnoticed in After: npos plus the marker's size wraps
// round to a small offset, and the wrong text would be returned.
size_t Found(size_t at, string_view marker) {
    if (at == string_view::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" is missing", marker));
    }
    return at;
}

string_view After(string_view text, string_view marker) {
    return text.substr(Found(text.find(marker), marker) + marker.size());
}

string_view BeforeFirst(string_view text, string_view marker) {
    return text.substr(0, Found(text.find(marker), marker));
}

string_view BeforeLast(string_view text, string_view marker) {
    return text.substr(0, Found(text.rfind(marker), marker));
}

// Gives one piece more than there are separators, so the result is never empty: "a,b," yields "a",
// "b" and "", and text without a separator comes back whole.
std::vector<string_view> SplitAt(string_view text, string_view separator) {
    std::vector<string_view> pieces;
    for (; Engine::Contains(text, separator); text = After(text, separator)) {
        pieces.push_back(BeforeFirst(text, separator));
    }
    pieces.push_back(text);
    return pieces;
}

std::uint8_t Byte(string_view text) {
    const auto byte = Engine::ParseNumber<std::uint8_t>(Engine::Trim(text));
    if (!byte) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number from 0 to 255", text));
    }
    return *byte;
}

std::uint8_t Cell(string_view text) {
    constexpr string_view kAround = "[] ";
    // In a cell of nothing but brackets and spaces the search gives npos; the min keeps
    // remove_prefix within the text. On the next line npos + 1 is 0, which leaves an empty cell.
    text.remove_prefix(std::min(text.find_first_not_of(kAround), text.size()));
    text = text.substr(0, text.find_last_not_of(kAround) + 1);
    const auto index = Engine::ParseNumber<std::uint8_t>(Engine::Trim(text));
    if (!index) {
        Engine::Log::Error("Failed to parse {} as a byte.", text);
    }
    return index.value_or(0);
}

// The first and last cells still carry brackets that the splitting left, such as "[[0", and Cell
// strips them. Fewer than 8 rows are accepted, and the rest stay as a new Frame has them. Cells
// after the eighth in a row are ignored.
Frame ParseFrame(string_view text) {
    const auto rows = SplitAt(text, "], [");
    if (rows.size() > Frame::kSide) {
        throw std::invalid_argument("a frame has more than 8 rows");
    }
    Frame frame;
    for (size_t row = 0; row < rows.size(); ++row) {
        const auto cells = SplitAt(rows[row], ",");
        if (cells.size() < Frame::kSide) {
            throw std::invalid_argument("a row has fewer than 8 cells");
        }
        std::transform(cells.begin(), cells.begin() + Frame::kSide, frame.Pixels[row].begin(), Cell);
    }
    return frame;
}

// Takes a piece of the palette cut at "}", such as ", {r: 255, g: 193, b: 69". Dropping all up to
// "{" removes the comma between colours, which would otherwise count as a part of its own; the
// rest gives 255, 193 and 69.
Color ParseColor(string_view text) {
    const auto parts = SplitAt(Engine::Contains(text, "{") ? After(text, "{") : text, ",");
    if (parts.size() < 3) {
        throw std::invalid_argument("a colour has fewer than 3 parts");
    }
    return {Byte(After(parts[0], "r: ")), Byte(After(parts[1], "g: ")), Byte(After(parts[2], "b: "))};
}

}  // namespace

Animation ParseMatrixAnimation(string_view text) {
    Animation animation;
    for (const string_view frame : SplitAt(BeforeFirst(After(text, "frames: ["), "]]],"), "]], [[")) {
        animation.Frames.push_back(ParseFrame(frame));
    }
    for (const string_view color : SplitAt(BeforeLast(After(text, "palette: ["), "],"), "}")) {
        // The text ends in "}", so the last piece is empty and is no colour.
        if (!color.empty()) {
            animation.Palette.push_back(ParseColor(color));
        }
    }
    // Only the transition follows the speed, so the last comma is the one that ends the number:
    // "4," and the next line give "4".
    animation.Speed = Byte(BeforeLast(After(text, "fps: "), ","));
    // The comparison is exact, so whatever else stands before the last "}" counts as a transition.
    animation.Transition = BeforeLast(After(text, "transition: "), "}") != "MatrixAnimationTransition.None";
    return animation;
}

void MatrixAnimationFile::Read(const Engine::DataNode& node, const Engine::Reader&) {
    const auto path = Engine::World::Current().Data().PathOf(node.Text(), ".matrix.txt");
    const auto text = Engine::ReadFile(path);
    if (!text) {
        node.Fail(fmt::format("there is no file {}", path.string()));
    }
    name = std::filesystem::path(node.Text()).filename();
    try {
        // The old animation is replaced only once the whole text has been parsed; the name has
        // changed by then.
        animation = ParseMatrixAnimation(*text);
    } catch (const std::invalid_argument& error) {
        node.Fail(fmt::format("in {}: {}", path.string(), error.what()));
    }
}

}  // namespace _Vune::Scripts::JexoMatrixAnimations
