/*
 * Turns game messages into sounds that fit the chord now playing. PlayProgression walks through
 * the progression and leaves the current entry in _step, from which bounces take their notes and
 * pickups their chord number. Two flags link the chord to the bounces: each new chord asks for its
 * tonic first and bars passing notes, and PlayNotes then updates both. The gravity well's loop is
 * handled apart from this, through its own start and stop messages.
 */
#include "games/brick/music_manager.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "games/brick/messages.h"
#include "games/brick/pickups.h"

namespace ZorvikVune::OrbitLap {
namespace {

constexpr std::string_view kPassingNoteMark = "*";

std::string Unmarked(std::string_view note) {
    return Engine::ReplaceAll(note, kPassingNoteMark, "");
}

}  // namespace

REGISTER_COMPONENT(MusicManager);

void MusicManager::ProgressionData::Describe(Engine::Schema<ProgressionData>& schema) {
    schema.Field("chordIndex", &ProgressionData::chordIndex).Field("noteList", &ProgressionData::noteList);
}

void MusicManager::Describe(Engine::Schema<MusicManager>& schema) {
    schema.Field("chords", &MusicManager::_chords)
        .Field("powerUpChords", &MusicManager::_powerUpChords)
        .Field("powerDownChords", &MusicManager::_powerDownChords)
        .Field("gravityWellBounceEvents", &MusicManager::_gravityWellBounceEvents)
        .Field("innerWallBounceEvents", &MusicManager::_innerWallBounceEvents)
        .Field("progressionData", &MusicManager::_progressionData)
        .Field("noteList", &MusicManager::_noteList)
        .Operation("StartMusicalProgression", &MusicManager::StartMusicalProgression)
        .Operation("StopMusicalProgression", &MusicManager::StopMusicalProgression);
}

void MusicManager::FirstFrame() {
    ListenFor(Message::kBallCollision, {this, &MusicManager::OnBallCollision});
    ListenFor(Message::kPickupCollected, {this, &MusicManager::OnPickupCollected});
    ListenFor(Message::kStartGravityWellLoop, {this, &MusicManager::OnStartGravityWellLoop});
    ListenFor(Message::kStopGravityWellLoop, {this, &MusicManager::OnStopGravityWellLoop});
    ListenFor(Message::kPowerUpSpawned, {this, &MusicManager::OnPowerUpSpawned});
    ListenFor(Message::kPowerDownSpawned, {this, &MusicManager::OnPowerDownSpawned});
}

void MusicManager::WhenDestroyed() {
    OnStopGravityWellLoop();
}

// A game that starts again, or resumes, plays one progression, not a second over the first.
void MusicManager::StartMusicalProgression() {
    _progression.Stop();
    _progression = StartRoutine(PlayProgression());
}

// Counted in physics steps: a timed wait would round each of them up to whole frames, and drag.
Engine::Routine MusicManager::PlayProgression() {
    // Repeats until its handle is stopped. An empty progression ends at once, as the loop would
    // otherwise spin without ever waiting.
    while (!_progressionData.empty()) {
        for (const ProgressionData& step : _progressionData) {
            // Points into _progressionData, which therefore must not change while _step is in use.
            // Stopping the progression leaves it set, so bounces go on playing notes of the last
            // chord.
            _step = &step;
            PlayForChord(_chords);
            _ignorePassingNotes = true;
            _playTonicTone = true;
            // The step that begins the chord, and those in which its time counts down to 0.
            co_await Engine::PhysicsStep();
            // At 0.02 seconds a step, for example, 134 steps are counted down after the first one.
            for (float left = kChordHoldSeconds; left > 0;) {
                left -= Engine::Time::kStepSeconds;
                co_await Engine::PhysicsStep();
            }
        }
    }
}

void MusicManager::OnBallCollision(Engine::Object* other) {
    // A collision without an object has an empty tag and plays a note, like any other plain
    // bounce.
    const std::string tag = other ? Engine::ToLower(other->Tag()) : "";
    if (tag == "gravitywell") {
        PlayGravityWellBounce();
    } else if (tag == "obstacles") {
        PlayInnerCollisionNote();
    } else {
        // The first bounce after a chord change leaves the list in order, so that the tonic comes
        // first; later ones draw at random.
        PlayNotes(1, !_playTonicTone);
    }
}

void MusicManager::PlayNotes(int count, bool randomize) {
    if (!_step) {
        return;
    }
    _playTonicTone = false;
    std::vector<std::string> notes = Engine::Split(Engine::Trim(_step->noteList), ' ');
    const int drawable = static_cast<int>(notes.size()) - 1;
    // Shuffles only as many places as are needed: each takes a random name from those not yet
    // placed.
    for (int i = 0; randomize && i < std::min(count, drawable); ++i) {
        std::swap(notes[i], notes[Engine::Random::Range(i, drawable)]);
    }
    if (count == 1 && Unmarked(notes.front()) == _lastNote) {
        std::swap(notes.front(), notes.back());
    }

    bool playedPassingNote = false;
    for (int i = 0; i < count && i < std::ssize(notes); ++i) {
        const bool isPassing = Engine::Contains(notes[i], kPassingNoteMark);
        if (isPassing && _ignorePassingNotes) {
            // A skipped passing note lets the loop go one further, but not on to the last entry.
            // With "*F C G" and a count of 1, "*F" is skipped, the count becomes 2 and "C" plays.
            count = std::min(count + 1, drawable);
        } else {
            playedPassingNote = playedPassingNote || isPassing;
            PlayNote(notes[i]);
        }
    }
    _lastNote = Unmarked(notes.front());
    // A call that played a passing note bars them from the next call; one that played none admits
    // them again.
    _ignorePassingNotes = playedPassingNote;
}

Engine::SoundEvent MusicManager::GetEventNameForNote(std::string_view note) const {
    const std::string key = Engine::ToLower(Unmarked(note));
    // Searched entry by entry because the names in _noteList may differ in case: "*Eb" finds an
    // entry called "EB".
    for (const auto& [name, sound] : _noteList) {
        if (Engine::EqualsIgnoringCase(name, key)) {
            return sound;
        }
    }
    Engine::Log::Info("!!! Can't find clip for note {}", key);
    return {};
}

void MusicManager::PlayNote(const std::string& note) {
    if (const Engine::SoundEvent sound = GetEventNameForNote(note)) {
        Engine::PostSound(sound, Owner());
    } else {
        Engine::Log::Info("!!! Note not found: {}", note);
    }
}

void MusicManager::PlayForChord(const Sounds& sounds) {
    // With three sounds, indices 1 to 3 play the first to the third; the default -1, 0 and 4 stay
    // silent.
    if (_step && _step->chordIndex >= 1 && _step->chordIndex <= std::ssize(sounds)) {
        Engine::PostSound(sounds[_step->chordIndex - 1], Owner());
    }
}

void MusicManager::PlayInnerCollisionNote() {
    if (_innerWallBounceEvents.empty()) {
        return;
    }
    const int index = Engine::Random::Range(0, static_cast<int>(_innerWallBounceEvents.size()));
    if (const Engine::SoundEvent& sound = _innerWallBounceEvents[index]) {
        Engine::PostSound(sound, Owner());
    } else {
        Engine::Log::Info("!!! Invalid inner wall bounce event: {}", index);
    }
}

void MusicManager::OnPickupCollected(Engine::Object& pickup) {
    // Anything that is not a PowerUp gets the chord of a power-down.
    PlayForChord(pickup.Get<PowerUp>() ? _powerUpChords : _powerDownChords);
}

void MusicManager::OnPowerUpSpawned() {
    Engine::PostSound("PLAY_OLP_POWERUP_APPEAR", Owner());
}

void MusicManager::OnPowerDownSpawned() {
    Engine::PostSound("PLAY_OLP_POWERDOWN_APPEAR", Owner());
}

void MusicManager::OnStartGravityWellLoop() {
    _gravityWellSound = Engine::PostSound("PLAY_OLP_GRAVWELL_LOOP", Owner());
    PlayGravityWellBounce();
}

// Also runs on destruction and whenever a reset reaches the well, so _gravityWellSound may still
// be 0 or belong to a loop that has already been stopped.
void MusicManager::OnStopGravityWellLoop() {
    Engine::Use<Engine::Audio>().Stop(_gravityWellSound);
    Engine::PostSound("STOP_OLP_GRAVWELL_LOOP", Owner());
}

}  // namespace ZorvikVune::OrbitLap
