/*
 * Reads one sound's data node into a checked recipe whose layers hold tones laid out in seconds,
 * ready to be mixed. The sound's flags come first, since the default category hangs on them and
 * the allowed loudness on the category; then tempo and sections, which the layers need. Each layer
 * is gathered in a draft through a table of keys, with its instrument's keys read before its own,
 * and only then are its notes turned into times. Values out of range and unknown names or keys
 * fail on the node that holds them.
 */
#include "tools/sound_maker/recipe.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "tools/sound_maker/pattern.h"

namespace SoundMaker {
namespace {

using Engine::DataNode;

constexpr float kLongestSeconds = 180;
constexpr float kHighestHertz = 20000;
constexpr float kAccentStrength = 1.5f;
// These belong to the sound and not to a layer. They are the only keys allowed beside "layers",
// and are let through among the layer keys of a sound that is its own single layer.
constexpr std::string_view kSoundKeys[] = {"layers", "category", "loudness", "loop", "music", "tempo", "sections"};

// As docs/sounds.md gives them.
constexpr Category kCategories[] = {
    {.name = "ui", .quietest = -26, .loudest = -22},
    {.name = "cue", .quietest = -23, .loudest = -19},
    {.name = "impact", .quietest = -21, .loudest = -17},
    {.name = "rapid", .quietest = -23, .loudest = -19, .firedPerSecond = 6},
    {.name = "ambience", .quietest = -30, .loudest = -25},
    {.name = "bed", .quietest = -21, .loudest = -17},
    // A game plays its music a few dB over its made level, and its peaks stay under the mix's ceiling even so.
    {.name = "music", .quietest = -20, .loudest = -18, .ceiling = -7.5f},
};

// Both limits are allowed. The test is negated so that NaN, which fails every comparison, is
// turned away too.
float Within(const DataNode& node, float lowest, float highest) {
    const float value = node.Float();
    if (!(value >= lowest && value <= highest)) {
        node.Fail(fmt::format("expected a number from {} to {}", lowest, highest));
    }
    return value;
}

float Seconds(const DataNode& node) {
    return Within(node, 0, kLongestSeconds);
}

Sweep ReadSweep(const DataNode& node) {
    Sweep sweep;
    // A single value is read as a list of one. Note names are tried first, which no plain number
    // can be mistaken for, as they start with a letter from a to g. They need no range check: even
    // b#9, about 16744 Hz, is under the highest.
    for (const DataNode& item : node.IsList() ? node.Items() : std::vector{node}) {
        const auto note = HertzOf(item.Text());
        sweep.push_back(note ? *note : Within(item, 1, kHighestHertz));
    }
    if (sweep.empty()) {
        node.Fail("expected at least one frequency");
    }
    return sweep;
}

// Reads a rate and a depth, in that order. The rate cannot be zero but the depth can, which for an
// echo means none. An echo's depth stops at 0.9 in the table below, so that its repeats die away:
// at 0.9 they take 66 rounds to become inaudible.
Modulation ReadModulation(const DataNode& node, float highestRate, float deepest) {
    if (node.Items().size() != 2) {
        node.Fail("expected two numbers");
    }
    return {Within(node.Items()[0], 0.001f, highestRate), Within(node.Items()[1], 0, deepest)};
}

Wave ReadWave(const DataNode& node) {
    constexpr std::string_view kNames[] = {"sine", "triangle", "square", "pulse", "saw", "noise"};
    const auto found = std::ranges::find(kNames, node.Text());
    if (found == std::end(kNames)) {
        node.Fail(fmt::format("expected one of {}", fmt::join(kNames, ", ")));
    }
    // The index is cast straight to the enumeration, so the names must stay in the order of its
    // values.
    return static_cast<Wave>(found - std::begin(kNames));
}

// A layer as its keys give it, before its tones are laid out.
struct Draft : Layer {
    // Unset, a lone tone lasts 0.25 s and a pattern's notes last as long as their steps.
    std::optional<float> toneLength;
    float at = 0;
    // May be a fraction: at 0.125 one step spans eight bars.
    float stepsPerBar = 16;
    // In semitones, on top of the pitch that a note gives.
    float transpose = 0;
    std::optional<Pattern> pattern;
};

// A key read again replaces its earlier value, except for gain, which multiplies: an instrument's
// 0.5 under a layer's 2 cancels out. "instrument" and "in" do nothing here, as they are looked up
// elsewhere, but must be listed or ReadKeys would refuse them. Nothing is computed from other keys
// at this point, so their order within a node does not matter.
const std::map<std::string_view, void (*)(Draft&, const DataNode&)> kLayerKeys = {
    {"wave", [](Draft& layer, const DataNode& node) { layer.timbre.wave = ReadWave(node); }},
    {"noise", [](Draft& layer, const DataNode& node) { layer.timbre.noise = Within(node, 0, 1); }},
    {"pitch", [](Draft& layer, const DataNode& node) { layer.timbre.pitch = ReadSweep(node); }},
    {"attack", [](Draft& layer, const DataNode& node) { layer.timbre.attack = Seconds(node); }},
    {"decay", [](Draft& layer, const DataNode& node) { layer.timbre.decay = Seconds(node); }},
    {"sustain", [](Draft& layer, const DataNode& node) { layer.timbre.sustain = Within(node, 0, 1); }},
    {"release", [](Draft& layer, const DataNode& node) { layer.timbre.release = Seconds(node); }},
    {"lowpass", [](Draft& layer, const DataNode& node) { layer.timbre.lowpass = ReadSweep(node); }},
    {"highpass", [](Draft& layer, const DataNode& node) { layer.timbre.highpass = ReadSweep(node); }},
    {"resonance", [](Draft& layer, const DataNode& node) { layer.timbre.resonance = Within(node, 0, 0.95f); }},
    {"vibrato", [](Draft& layer, const DataNode& node) { layer.timbre.vibrato = ReadModulation(node, 500, 48); }},
    {"tremolo", [](Draft& layer, const DataNode& node) { layer.timbre.tremolo = ReadModulation(node, 500, 1); }},
    {"fm", [](Draft& layer, const DataNode& node) { layer.timbre.fm = ReadModulation(node, 50, 50); }},
    {"detune", [](Draft& layer, const DataNode& node) { layer.timbre.detune = Within(node, 0, 1200); }},
    {"drive", [](Draft& layer, const DataNode& node) { layer.timbre.drive = Within(node, 0, 100); }},
    {"echo", [](Draft& layer, const DataNode& node) { layer.echo = ReadModulation(node, 4, 0.9f); }},
    {"gain", [](Draft& layer, const DataNode& node) { layer.gain *= Within(node, 0, 100); }},
    {"length", [](Draft& layer, const DataNode& node) { layer.toneLength = Within(node, 0.001f, kLongestSeconds); }},
    {"at", [](Draft& layer, const DataNode& node) { layer.at = Seconds(node); }},
    {"notes", [](Draft& layer, const DataNode& node) { layer.pattern = Pattern::Read(node); }},
    {"step", [](Draft& layer, const DataNode& node) { layer.stepsPerBar = Within(node, 0.125f, 192); }},
    {"transpose", [](Draft& layer, const DataNode& node) { layer.transpose = Within(node, -60, 60); }},
    {"vary", [](Draft& layer, const DataNode& node) { layer.vary = Within(node, 0, 100); }},
    {"instrument", [](Draft&, const DataNode&) {}},
    {"in", [](Draft&, const DataNode&) {}},
};

bool IsSoundKey(const DataNode& entry) {
    return std::ranges::find(kSoundKeys, entry.Key()) != std::end(kSoundKeys);
}

// Can be called more than once on a draft, each call laying its keys over those before. With
// `isWholeSound`, the sound's own keys are passed over without being read.
void ReadKeys(Draft& draft, const DataNode& node, bool isWholeSound) {
    for (const DataNode& entry : node.Entries()) {
        if (const auto key = kLayerKeys.find(entry.Key()); key != kLayerKeys.end()) {
            key->second(draft, entry);
        } else if (!isWholeSound || !IsSoundKey(entry)) {
            entry.Fail(fmt::format("a layer has no key '{}'", entry.Key()));
        }
    }
}

void LayOutTones(Draft& draft, float tempo) {
    const float transposed = std::exp2(draft.transpose / 12);
    if (!draft.pattern) {
        draft.tones.push_back({draft.at, draft.toneLength.value_or(0.25f), transposed});
        // The layer's length includes the silence before its tone, so in a loop that silence comes
        // round again as well.
        draft.length = draft.at + draft.tones[0].length;
        return;
    }
    // A bar is four beats. At a tempo of 120 it lasts 2 s, so with 16 steps to the bar each takes
    // 0.125 s.
    const double stepSeconds = 4 * 60.0 / tempo / draft.stepsPerBar;
    for (const Pattern::Note& note : draft.pattern->notes) {
        // A glide arrives at the note.
        const float pitchFactor = note.hertz ? *note.hertz / draft.timbre.pitch.back() : 1;
        // The factor is relative to the last frequency of the pitch sweep: c4 over a sweep ending
        // at 440 gives about 0.595, and transposing by 12 doubles that to 1.189. An explicit
        // length overrides the note's steps.
        draft.tones.push_back({draft.at + note.step * stepSeconds, draft.toneLength.value_or(note.steps * stepSeconds),
                               pitchFactor * transposed, note.accented ? kAccentStrength : 1});
    }
    // Counts closing rests but leaves out the offset in `at`, so that a layer which starts late
    // still repeats in time with the others.
    draft.length = draft.pattern->steps * stepSeconds;
}

Layer ReadLayer(const DataNode& node, const DataNode& instruments, float tempo, bool isWholeSound) {
    Draft draft;
    if (const DataNode* name = node.Find("instrument")) {
        const DataNode* instrument = instruments.Find(name->Text());
        if (!instrument) {
            name->Fail(fmt::format("there is no instrument '{}'", name->Text()));
        }
        ReadKeys(draft, *instrument, false);
    }
    // After the instrument, so that the layer's own keys win.
    ReadKeys(draft, node, isWholeSound);
    // Needs all keys to be read, as it uses the final pitch, steps per bar and transposition.
    LayOutTones(draft, tempo);
    // Values that each pass can still add up to too much: starting at 100 s and lasting 100 s
    // makes 200. Only one round of the layer is measured, not its repeats.
    if (draft.length > kLongestSeconds) {
        node.Fail(fmt::format("the layer lasts longer than {} seconds", kLongestSeconds));
    }
    // Only the Layer part is returned; the fields used for laying out the tones end here.
    return draft;
}

// Music is music, another loop ambience, and anything else a cue unless it says otherwise.
const Category* ReadCategory(const DataNode& node, const Recipe& recipe) {
    const DataNode* name = node.Find("category");
    const std::string_view wanted = name           ? std::string_view(name->Text())
                                    : recipe.music ? "music"
                                    : recipe.loop  ? "ambience"
                                                   : "cue";
    const auto found = std::ranges::find(kCategories, wanted, &Category::name);
    // The music category and the music flag must go together, whichever of them the file gives.
    if (found == std::end(kCategories) || (found->name == "music") != recipe.music) {
        // `name` is set here: without one, the wanted category is a default that is in the table
        // and agrees with the flag.
        name->Fail(fmt::format("there is no category '{}' for {}", wanted, recipe.music ? "music" : "an effect"));
    }
    // Points into the constant table, so it stays valid for the whole run.
    return found;
}

// Such as [intro:4, verse:8, verse:8, break:4]: names, each with its bars of four beats, one after the other.
Sections ReadSections(const DataNode& node, float tempo, double& seconds) {
    const double barSeconds = 4 * 60.0 / tempo;
    Sections sections;
    for (const DataNode& item : node.Items()) {
        const auto parts = Engine::Split(item.Text(), ':');
        const int bars = parts.size() == 2 ? Engine::ParseNumber<int>(parts[1]).value_or(0) : 0;
        if (bars < 1) {
            item.Fail(fmt::format("'{}' is not a section such as verse:8", item.Text()));
        }
        // `seconds` is the running end of the form, moved on after each section. From 0 at a tempo
        // of 120, [intro:4, verse:8] puts the intro at 0 to 8 s and the verse at 8 to 24 s. A name
        // that comes again gathers another stretch, so a layer in "verse" plays in each of them.
        sections[parts[0]].push_back({seconds, seconds + bars * barSeconds});
        seconds += bars * barSeconds;
    }
    if (sections.empty()) {
        node.Fail("expected at least one section");
    }
    return sections;
}

// Takes one name or a list of them. An empty list gives no stretches, which rendering takes as the
// whole length.
std::vector<Stretch> ReadPlays(const DataNode& node, const Sections& sections) {
    std::vector<Stretch> plays;
    for (const DataNode& item : node.IsList() ? node.Items() : std::vector{node}) {
        const auto found = sections.find(item.Text());
        if (found == sections.end()) {
            item.Fail(fmt::format("there is no section '{}'", item.Text()));
        }
        plays.insert(plays.end(), found->second.begin(), found->second.end());
    }
    return plays;
}

}  // namespace

std::optional<Recipe> ReadRecipe(const DataNode& node, const DataNode& instruments) {
    // Such an entry makes no sound of its own, which is no error; the caller passes over it.
    if (node.IsScalar() || node.Find("stop")) {
        return std::nullopt;
    }
    Recipe recipe;
    // The same name, in any case, starts from the same seed, so its noise and variation come out
    // alike on each run and do not depend on the other sounds in the file.
    recipe.seed = 2166136261u;  // FNV-1a of its name.
    for (const char letter : Engine::ToLower(node.Key())) {
        recipe.seed = (recipe.seed ^ static_cast<uint8_t>(letter)) * 16777619u;
    }
    recipe.music = node.Find("music") && node.Require("music").Bool();
    // Music loops whatever its "loop" key says.
    recipe.loop = recipe.music || (node.Find("loop") && node.Require("loop").Bool());
    recipe.category = ReadCategory(node, recipe);
    if (const DataNode* loudness = node.Find("loudness")) {
        // The range is the category's own: a "ui" sound takes from -26 to -22.
        recipe.loudness = Within(*loudness, recipe.category->quietest, recipe.category->loudest);
    }
    const float tempo = node.Find("tempo") ? Within(node.Require("tempo"), 10, 2000) : 120;
    if (const DataNode* form = node.Find("sections")) {
        if (!recipe.loop) {
            form->Fail("only a loop has sections");
        }
        // Also moves the recipe's seconds to the end of the last section, which the mix takes as
        // the least length of the loop.
        recipe.sections = ReadSections(*form, tempo, recipe.seconds);
    }
    if (const DataNode* layers = node.Find("layers")) {
        // A layer key left beside "layers", such as a pitch, fails here, as it would otherwise
        // have no effect.
        if (const auto stray = std::ranges::find_if_not(node.Entries(), IsSoundKey); stray != node.Entries().end()) {
            stray->Fail(fmt::format("a sound with layers has no key '{}'", stray->Key()));
        }
        for (const DataNode& layer : layers->Items()) {
            recipe.layers.push_back(ReadLayer(layer, instruments, tempo, false));
            if (const DataNode* plays = layer.Find("in")) {
                // The sections must have been read by now, since the names are looked up among
                // them.
                recipe.layers.back().plays = ReadPlays(*plays, recipe.sections);
            }
        }
    } else {
        // Without a list of layers, the sound's node doubles as its one layer.
        recipe.layers.push_back(ReadLayer(node, instruments, tempo, true));
    }
    return recipe;
}

}  // namespace SoundMaker
