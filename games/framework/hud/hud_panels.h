#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "games/framework/hud/hud_element.h"

namespace ZorvikVune::Ui {

// A picture that shows how to tilt the robot, or how to twist it.
class HudTutorialImage final : public HudElement {
public:
    enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

    static void Describe(Engine::Schema<HudTutorialImage>& schema);

    HudElementContext Context() const override;
    bool IsShowing() const override { return !GetBool("prevent"); }
    void SetIsShowing(bool showing) override;

    // Does nothing without a camera.
    void MoveToAndShow(Corner corner, bool show, const Engine::Camera* uiCamera);

private:
    bool _twistTutorial = false;
};

// A row that a game fills with markers of its own.
class HudRowCounter final : public HudElement {
public:
    static void Describe(Engine::Schema<HudRowCounter>& schema);

    HudElementContext Context() const override { return HudElementContext::RowCounter; }

    bool Required() const { return IsShowing(); }
    void SetRequired(bool required) { SetIsShowing(required); }
    Engine::Object* Layout() const { return _layout.Get(); }

private:
    Engine::Ref<Engine::Object> _layout;
};

// The title, rating and stars of a finished level.
class HudResultsPage final : public HudElement {
public:
    static void Describe(Engine::Schema<HudResultsPage>& schema);

    HudElementContext Context() const override { return HudElementContext::LevelResults; }

    // Whether it has gone altogether, which comes some time after SetIsOn(false).
    bool IsOff() const;

    std::string Title() const { return _title ? _title->GetText() : ""; }
    void SetTitle(std::string title);
    std::string Rating() const { return _rating ? _rating->GetText() : ""; }
    void SetRating(std::string rating);
    // A line under the rating for what else the result means, such as a new best; empty for none.
    std::string Note() const { return _note ? _note->GetText() : ""; }
    void SetNote(std::string note);

    // From 1 to 3.
    void SetStarCount(int count);

private:
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _rating;
    Engine::Ref<Engine::Text> _note;
};

// The pause button, which a game can put away for a while with SetIsOn.
class HudPauseButton final : public HudElement {
public:
    HudElementContext Context() const override { return HudElementContext::PauseButton; }

    void InstantOff();
};

}  // namespace ZorvikVune::Ui
