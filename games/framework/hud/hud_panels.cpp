/*
 * Drives the HUD's larger pieces: tutorial pictures, a row for markers, the results page and the
 * pause button. Most of what they do is to set animator bools and triggers, so the look and timing
 * are left to the animator. Texts of the results page are optional, and setting one that is not
 * assigned does nothing.
 */
#include "games/framework/hud/hud_panels.h"

#include "engine/ui/rect.h"

namespace ZorvikVune::Ui {

REGISTER_COMPONENT(HudTutorialImage);
REGISTER_COMPONENT(HudRowCounter);
REGISTER_COMPONENT(HudResultsPage);
REGISTER_COMPONENT(HudPauseButton);

void HudTutorialImage::Describe(Engine::Schema<HudTutorialImage>& schema) {
    schema.Field("twistTutorial", &HudTutorialImage::_twistTutorial);
}

HudElementContext HudTutorialImage::Context() const {
    // One class serves both pictures; the flag from scene data decides which of the two a game can
    // ask for.
    return _twistTutorial ? HudElementContext::TutorialImageTwist : HudElementContext::TutorialImageTilt;
}

void HudTutorialImage::SetIsShowing(bool showing) {
    // Replaces the "required" bool of the base class. The two bools are kept opposite, and
    // IsShowing reads "prevent", so without an animator it reports true.
    SetBool("on", showing);
    SetBool("prevent", !showing);
}

void HudTutorialImage::MoveToAndShow(Corner corner, bool show, const Engine::Camera* uiCamera) {
    if (!uiCamera) {
        return;
    }
    // Half the element's size as a fraction of the screen. A box 200 wide on a screen 1000 wide
    // gives 0.1, so its position is at 0.1 on the left or 0.9 on the right, and a centred element
    // just touches the edge.
    const Engine::Vec2 margin = Engine::LocalBoxOf(Owner()).Size() / Engine::kScreenSize / 2.0f;
    const bool left = corner == Corner::TopLeft || corner == Corner::BottomLeft;
    const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
    // Viewport y grows upwards, hence 1 - margin for the top.
    Owner().SetPosition(uiCamera->ViewportToWorld({left ? margin.x : 1 - margin.x, top ? 1 - margin.y : margin.y, 0}));
    SetIsShowing(show);
}

void HudRowCounter::Describe(Engine::Schema<HudRowCounter>& schema) {
    schema.Field("layout", &HudRowCounter::_layout);
}

void HudResultsPage::Describe(Engine::Schema<HudResultsPage>& schema) {
    schema.Field("title", &HudResultsPage::_title)
        .Field("rating", &HudResultsPage::_rating)
        .Field("note", &HudResultsPage::_note);
}

bool HudResultsPage::IsOff() const {
    const auto* animator = GetAnimator();
    // Asks for the animator's state, not the "on" bool, which changes before the animation has
    // played out.
    return animator && animator->IsInState("off");
}

void HudResultsPage::SetTitle(std::string title) {
    if (_title) {
        _title->SetText(std::move(title));
    }
}

void HudResultsPage::SetRating(std::string rating) {
    if (_rating) {
        _rating->SetText(std::move(rating));
    }
}

void HudResultsPage::SetNote(std::string note) {
    if (_note) {
        _note->SetText(std::move(note));
    }
}

void HudResultsPage::SetStarCount(int count) {
    // One star or fewer sets no trigger, and anything above 2 counts as three.
    if (count >= 2) {
        SetTrigger(count == 2 ? "stars_2" : "stars_3");
    }
}

void HudPauseButton::InstantOff() {
    SetTrigger("instant");
    SetIsOn(false);
}

}  // namespace ZorvikVune::Ui
