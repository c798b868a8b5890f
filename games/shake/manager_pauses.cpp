#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "games/shake/level.h"
#include "games/shake/manager.h"

namespace shakedown {

namespace {

constexpr float kUnpauseFadeDelaySeconds = 1;
constexpr float kShowNameSeconds = 2;
constexpr float kHintFadeInDelaySeconds = 0.5f;
constexpr float kHintFadePerSecond = 5;
constexpr float kFadedAlpha = 0.01f;

}  // namespace

// The game's pause holds the level's scene as well, and lifts it only once the curtain is open again.
void ShakeDownManager::SetLevelPaused(bool paused) {
    if (ShakeDownLevel* level = ShakeDownLevel::This()) {
        level->Owner().GetScene()->SetPaused(paused);
    }
}

void ShakeDownManager::SetHintPaused(bool paused) {
    for (Freezable* piece : Engine::World::Current().FindAll<Freezable>()) {
        paused ? piece->HintPauseGame() : piece->HintUnpauseGame();
    }
}

void ShakeDownManager::PlayMusic() {
    ZorvikVune::GameState::PostMusicEvent("PLAY_VUNE_PUZZLE_GAME");
}

void ShakeDownManager::StopMusic() {
    Engine::PostSound("STOP_VUNE_PUZZLE_GAME", Owner());
}

void ShakeDownManager::OnDialogOpen() {
    if (auto* levelSelect = _globalGameState->LevelSelect()) {
        levelSelect->DropDown().Hide();
    }
}

void ShakeDownManager::PauseGame() {
    // The game is still paused while it resumes, and a new pause has to call that off.
    if (_paused && !_resumption.IsRunning()) {
        return;
    }
    _resumption.Stop();
    if (!std::exchange(_paused, true)) {
        SetLevelPaused(true);
    }
    if (!_launched) {
        _globalGameState->PauseButton()->InstantOff();
    }
    _globalGameState->LevelSelect()->SetRequired(true);
    _fadePlane->StartFadeIn();
    StopMusic();
    _effects->SetParticlesPaused(true);
}

void ShakeDownManager::UnpauseGame() {
    if (!_paused) {
        return;
    }
    _globalGameState->LevelSelect()->SetRequired(false);
    PlayMusic();
    _effects->SetParticlesPaused(false);
    if (SelectedLevelIndex() != _currentLevelIndex) {
        UnpauseAll();
        GoToLevel(SelectedLevelIndex());
    } else if (_levelChange.IsRunning() || _introduction.IsRunning()) {
        UnpauseAll();  // The introduction opens the curtain in its own time.
    } else {
        _resumption = StartRoutine(Resume());
    }
}

Engine::Routine ShakeDownManager::Resume() {
    co_await Engine::Seconds(kUnpauseFadeDelaySeconds);
    _fadePlane->StartFadeOut();
    co_await Engine::Until([this] { return _fadePlane->Alpha() <= 0; });
    UnpauseAll();
}

void ShakeDownManager::UnpauseAll() {
    SetLevelPaused(false);
    _paused = false;
    _globalGameState->PauseButton()->SetIsOn(!_hintPaused);
}

// The hint if there is one, then the title, and then the curtain opens.
Engine::Routine ShakeDownManager::Introduce() {
    _textManager->HideMessage(std::exchange(_verdict, nullptr).Get());
    if (!CurrentLevel().hintKey.IsEmpty()) {
        co_await ShowHint();
    }
    _message = _textManager->ShowMessage(CurrentLevel().titleKey.Localized());
    co_await UnpausedSeconds(kShowNameSeconds);
    HideMessage();
    _fadePlane->StartFadeOut();
    _scorecard->ShowClock();
}

Engine::Routine ShakeDownManager::ShowHint() {
    _hintText->SetText(CurrentLevel().hintKey.Localized());
    _hintPaused = true;
    _hintTextTargetAlpha = 1;
    SetHintPaused(true);
    _globalGameState->PauseButton()->InstantOff();
    _screenTapAgent->AddListener(Owner());

    co_await UnpausedSeconds(kHintFadeInDelaySeconds);
    float alpha = 0;
    do {
        alpha = Engine::Lerp(alpha, _hintTextTargetAlpha, Engine::Time::Delta() * kHintFadePerSecond);
        _hintPanel->SetAlpha(_paused ? 0 : alpha);
        co_await Engine::NextFrame();
    } while (_hintTextTargetAlpha > 0 || alpha > kFadedAlpha || _paused);

    _hintPanel->SetAlpha(0);
    _hintPaused = false;
    _globalGameState->PauseButton()->SetIsOn(true);
}

// The hint pause lasts until the text has faded. A tap on the pause screen is not meant for it.
void ShakeDownManager::EndHint() {
    if (_hintPaused && !_paused) {
        _screenTapAgent->RemoveListener(Owner());
        SetHintPaused(false);
        _hintTextTargetAlpha = 0;
    }
}

void ShakeDownManager::StopIntroduction() {
    _introduction.Stop();
    EndHint();
    _hintPaused = false;
    _hintPanel->SetAlpha(0);
    HideMessage();
}

void ShakeDownManager::HideMessage() {
    _textManager->HideMessage(std::exchange(_message, nullptr).Get());
}

}  // namespace shakedown
