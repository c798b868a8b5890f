/*
 * Turns the text of a pattern into notes on a grid of steps, and note names into frequencies.
 * Reading walks nested lists in order and splits their text into words, with bar lines and line
 * breaks counting as spaces. Each word is laid down at the pattern's step count, which is both the
 * place for the next note and, at the end, the whole length. Words therefore follow one another in
 * time, across list items too.
 */
#include "tools/sound_maker/pattern.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace SoundMaker {
namespace {

using Engine::DataNode;

// Lengthens the notes that end where the pattern does.
void Hold(Pattern& pattern, int steps) {
    // A note is still sounding if it ends exactly at the pattern's end, so this must run before
    // the end moves. All notes of a chord are lengthened together; after a rest none match, and
    // the hold is just more rest.
    for (Pattern::Note& note : pattern.notes) {
        note.steps += note.step + note.steps == pattern.steps ? steps : 0;
    }
    pattern.steps += steps;
}

// Each character takes the word's number of steps: "x--:2" gives one note of 6 steps, and "x.:2" a
// note of 2 steps and a rest of 2.
void AppendHits(Pattern& pattern, std::string_view hits, int steps) {
    for (const char hit : hits) {
        if (hit == '-') {
            Hold(pattern, steps);
            continue;
        }
        if (hit != '.') {
            pattern.notes.push_back({.step = pattern.steps, .steps = steps, .accented = hit == 'X'});
        }
        pattern.steps += steps;
    }
}

void AppendWord(Pattern& pattern, const std::string& word, const DataNode& at) {
    const auto parts = Engine::Split(word, ':');
    // A count that cannot be read becomes 0, so that the check below turns it away along with zero
    // and negative ones.
    const int steps = parts.size() == 1 ? 1 : Engine::ParseNumber<int>(parts[1]).value_or(0);
    if (steps < 1 || parts.size() > 2) {
        at.Fail(fmt::format("'{}' does not end in a number of steps", word));
    }
    if (parts[0].find_first_not_of("xX.-") == std::string::npos) {
        AppendHits(pattern, parts[0], steps);
        return;
    }
    for (const std::string& name : Engine::Split(parts[0], '+')) {
        const auto hertz = HertzOf(name);
        if (!hertz) {
            at.Fail(fmt::format("'{}' is not a note such as c4, f#3 or bb2", name));
        }
        // The notes of a chord such as c4+e4 share one start; the pattern moves on only after the
        // last of them.
        pattern.notes.push_back({pattern.steps, steps, hertz});
    }
    pattern.steps += steps;
}

void Append(Pattern& pattern, const DataNode& node) {
    if (node.IsList()) {
        for (const DataNode& item : node.Items()) {
            Append(pattern, item);
        }
        return;
    }
    const std::string text = Engine::ReplaceAll(Engine::ReplaceAll(node.Text(), "|", " "), "\n", " ");
    for (const std::string& word : Engine::Split(text, ' ')) {
        AppendWord(pattern, word, node);
    }
}

}  // namespace

Pattern Pattern::Read(const DataNode& node) {
    Pattern pattern;
    Append(pattern, node);
    if (pattern.notes.empty()) {
        node.Fail("the pattern has no notes");
    }
    return pattern;
}

std::optional<float> HertzOf(std::string_view note) {
    // A letter's index is its semitones above c, the spaces standing for the black keys: c is 0, f
    // is 5, b is 11.
    constexpr std::string_view kScale = "c d ef g a b";
    // A4 lies at 4 * 12 + 9 semitones above c0.
    constexpr int kSemitonesToA4 = 57;
    const std::string name = Engine::ToLower(note);
    if (name.size() < 2 || name[0] < 'a' || name[0] > 'g') {
        return std::nullopt;
    }
    // Only the second character can be a flat, so "bb2" is the note b lowered and "b2" is not.
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const auto octave = Engine::ParseNumber<unsigned char>(std::string_view(name).substr(accidental ? 2 : 1));
    if (!octave || *octave > 9) {
        return std::nullopt;
    }
    // For "f#3" this is 3 * 12 + 5 + 1 - 57 = -15, which gives about 185 Hz.
    const int semitones = *octave * 12 + static_cast<int>(kScale.find(name[0])) + accidental - kSemitonesToA4;
    return 440 * std::exp2(static_cast<float>(semitones) / 12);
}

}  // namespace SoundMaker
