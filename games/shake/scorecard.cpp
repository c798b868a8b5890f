/*
 * Keeps one attempt's time, bounce count and star rating, and pushes them to the HUD through the
 * shared game state. Prepare has to run first, since the later steps use the level it stores.
 * After that, Advance moves the timers, CountBounce uses up markers, and ShowResults turns the
 * bounce count into stars. The whole seconds on display are also what IsOutOfTime reads, so the
 * HUD's score is working state and not only output.
 */
#include "games/shake/scorecard.h"

#include <array>

#include "app/shell/localization.h"

namespace shakedown {

namespace {

constexpr Engine::Color kOverParColor{1, 0.33333334f, 0};
constexpr Engine::Color kUnderParColor{0.2627451f, 0.8f, 0.16078432f};
constexpr float kDefaultLevelSeconds = 7;
constexpr float kMinBounceSeconds = 0.033f;
constexpr std::array kRatingKeys = {"rating_good", "rating_great", "rating_perfect"};

}  // namespace

REGISTER_COMPONENT(ShakeDownScorecard);

void ShakeDownScorecard::Describe(Engine::Schema<ShakeDownScorecard>& schema) {
    schema.Field("globalGameState", &ShakeDownScorecard::_globalGameState)
        .Field("poolBounceCounters", &ShakeDownScorecard::_poolBounceCounters);
}

void ShakeDownScorecard::Prepare(const LevelInfo& level) {
    _level = level;
    _levelTime = level.parTime == 0 ? kDefaultLevelSeconds : level.parTime;
    _bonusTimer = 0;
    _lastBounceTimer = 0;
    _bounces = 0;
    ShowSeconds(2 * _levelTime);
    _globalGameState->SetScoreColor(Engine::kWhite);

    while (MarkerRow().ChildCount() > 0) {
        RemoveMarker();
    }
    for (int i = 0; i < level.par; ++i) {
        _poolBounceCounters->Spawn(true)->GetObject().SetParent(&MarkerRow(), Engine::Keep::LocalPose);
    }
    _globalGameState->RowCounter()->SetRequired(level.par > 0);
}

void ShakeDownScorecard::ShowClock() {
    _globalGameState->ScoreHud()->SetIsOn(true);
    _globalGameState->RowCounter()->SetIsOn(true);
}

void ShakeDownScorecard::StartClock() {
    ShowSeconds(_level.parTime);
    _globalGameState->SetScoreColor(kUnderParColor);
    ShowClock();
}

void ShakeDownScorecard::Advance(bool clockRuns) {
    _lastBounceTimer += Engine::Time::Delta();
    if (clockRuns) {
        _bonusTimer += Engine::Time::Delta();
        // With a level time of 7 the countdown starts from 14. At 7.5 seconds it shows 6 and is
        // red. Past 13 seconds less than one second is left, the floor gives 0, and IsOutOfTime
        // turns true.
        ShowSeconds(2 * _levelTime - _bonusTimer);
        _globalGameState->SetScoreColor(_bonusTimer > _levelTime ? kOverParColor : kUnderParColor);
    }
}

// The score pulses whenever it is set, so it is set only when it changes.
void ShakeDownScorecard::ShowSeconds(float seconds) {
    if (const int whole = Engine::FloorToInt(seconds); whole != _globalGameState->Score()) {
        _globalGameState->SetScore(whole);
    }
}

bool ShakeDownScorecard::CountBounce() {
    // A rejected bounce leaves the timer alone, so the gap is measured from the last bounce that
    // counted.
    if (_lastBounceTimer <= kMinBounceSeconds) {
        return false;
    }
    _lastBounceTimer = 0;
    ++_bounces;
    // Bounces past par find the row empty but are still counted, which is what costs the third
    // star.
    if (MarkerRow().ChildCount() > 0) {
        RemoveMarker();
    }
    return true;
}

void ShakeDownScorecard::RemoveMarker() {
    // Needs a row that is not empty. Moving the marker out lowers ChildCount, which ends the loop
    // in Prepare.
    Engine::Object& marker = MarkerRow().Child(MarkerRow().ChildCount() - 1);
    marker.SetParent(_poolBounceCounters->SpawnParent(), Engine::Keep::LocalPose);
    _poolBounceCounters->Despawn(marker.Require<ZorvikVune::Games::PoolEntity>());
}

int ShakeDownScorecard::ShowResults(bool allCoinsCollected) {
    const int stars = !allCoinsCollected ? 1 : _bounces > _level.par ? 2 : 3;
    _globalGameState->ScoreHud()->SetIsOn(false);
    _globalGameState->RowCounter()->SetRequired(false);
    auto& results = *_globalGameState->LevelResults();
    results.SetTitle(_level.titleKey.Localized());
    results.SetRating(ZorvikVune::Localization::Localize(kRatingKeys.at(static_cast<std::size_t>(stars - 1))));
    results.SetStarCount(stars);
    // Blanked here, so ShowNewBest has to come after this call.
    results.SetNote("");
    results.SetIsOn(true);
    return stars;
}

void ShakeDownScorecard::ShowNewBest() {
    _globalGameState->LevelResults()->SetNote(ZorvikVune::Localization::Localize("hud_new_best"));
}

void ShakeDownScorecard::Clear() {
    _globalGameState->LevelResults()->SetIsOn(false);
    _globalGameState->ScoreHud()->SetIsOn(false);
    _globalGameState->RowCounter()->SetIsOn(false);
}

}  // namespace shakedown
