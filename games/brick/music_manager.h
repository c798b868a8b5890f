#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "games/framework/effects/random_sound.h"

namespace ZorvikVune::OrbitLap {

// Makes music of the game: chords follow one another by themselves, also in a pause, and each bounce plays a note that
// goes with the chord.
class MusicManager final : public Engine::Component {
public:
    // How long each chord of the progression is held, counted down in physics steps.
    static constexpr float kChordHoldSeconds = 2.67f;

    static void Describe(Engine::Schema<MusicManager>& schema);

    void StartMusicalProgression();
    void StopMusicalProgression() { _progression.Stop(); }

    // Of the current step; nothing before the progression has begun.
    void PlayNotes(int count, bool randomize);

    // None, and a line in the log, if the note has no sound.
    Engine::SoundEvent GetEventNameForNote(std::string_view note) const;

    void PlayGravityWellBounce() { Games::PlayRandomSound(_gravityWellBounceEvents, Owner()); }
    void PlayInnerCollisionNote();

private:
    using Sounds = Games::Sounds;

    struct ProgressionData {
        static void Describe(Engine::Schema<ProgressionData>& schema);

        // Counts from 1.
        int chordIndex = -1;

        // Names with blanks between them. The first is the tonic, the last only stands in for a note that would repeat,
        // and a "*" marks a passing note.
        std::string noteList;
    };

    void FirstFrame() override;
    void WhenDestroyed() override;
    Engine::Routine PlayProgression();

    void OnBallCollision(Engine::Object* other);
    void OnPickupCollected(Engine::Object& pickup);
    void OnStartGravityWellLoop();
    void OnStopGravityWellLoop();
    void OnPowerUpSpawned();
    void OnPowerDownSpawned();

    void PlayNote(const std::string& note);
    void PlayForChord(const Sounds& sounds);

    Sounds _chords;
    Sounds _powerUpChords;
    Sounds _powerDownChords;
    Sounds _gravityWellBounceEvents;
    Sounds _innerWallBounceEvents;
    std::vector<ProgressionData> _progressionData;
    std::map<std::string, Engine::SoundEvent> _noteList;

    Engine::RoutineHandle _progression;
    const ProgressionData* _step = nullptr;
    std::string _lastNote;
    bool _ignorePassingNotes = false;
    bool _playTonicTone = true;
    Engine::PlayingId _gravityWellSound = 0;
};

}  // namespace ZorvikVune::OrbitLap
