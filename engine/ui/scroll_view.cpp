/*
 * Slides a content rectangle along one axis as the user drags, flings, turns the wheel or moves a
 * scroll bar. It all works on one number, the offset from the start, which is read from the
 * content's anchored position. While a pointer holds the view the drag handlers set that offset;
 * in other frames the wheel is applied first and Coast then moves the content on. PageView
 * replaces the coasting with a glide to its current page, and a separate hint fades by whether a
 * view has left its start.
 */
#include "engine/ui/scroll_view.h"

#include "engine/device/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_query.h"

namespace Engine {
namespace {

// The share of a fling's speed that is left after a second.
constexpr float kSpeedKeptPerSecond = 0.05f;
// In units a second. The slowing of a fling is exponential and would not reach 0 by itself, so
// below this speed it counts as over.
constexpr float kRestingSpeed = 4;
constexpr float kUnitsPerWheelNotch = 80;
constexpr float kGlideSeconds = 0.08f;

// The share of a drag that the content follows beyond its ends.
constexpr float kOverdragGive = 0.35f;

// A page view turns to the page that the fling would reach in this time.
constexpr float kFlingLookAheadSeconds = 0.3f;
constexpr float kOtherPageDotAlpha = 0.3f;

constexpr float kHintFadeSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(ScrollView);
REGISTER_COMPONENT(PageView);
REGISTER_COMPONENT(ScrollStartHint);

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("content", &ScrollView::_content)
        .Field("scrollBar", &ScrollView::_scrollBar)
        .Field("horizontal", &ScrollView::_horizontal)
        .Field("interactable", &ScrollView::_interactable)
        .Field("snapStep", &ScrollView::_snapStep)
        .Field("scrolled", &ScrollView::Scrolled)
        .Operation("SetNormalizedPosition", &ScrollView::SetNormalizedPosition)
        .Operation("SetInteractable", &ScrollView::SetInteractable);
}

Vec2 ScrollView::ViewportSize() const {
    // The content must have a parent, whose box is the window that the content moves behind.
    return LocalBoxOf(*_content->Owner().Parent()).Size();
}

float ScrollView::NormalizedPosition() const {
    return InverseLerp(0, MaxOffset(), Offset());
}

// The scroll bar's ValueChanged lands here too. Speed, settling and resting place are all dropped,
// or Coast would carry the content off again in the next frame.
void ScrollView::SetNormalizedPosition(float position) {
    _velocity = 0;
    _settling = false;
    _restingPlace.reset();
    SetOffset(Clamp01(position) * MaxOffset());
}

void ScrollView::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) {
        // Ends a drag in progress: its later events no longer match the pointer and are ignored.
        _pointer.reset();
    }
    if (_scrollBar) {
        _scrollBar->SetInteractable(interactable);
    }
}

void ScrollView::WhenCreated() {
    if (_scrollBar) {
        _scrollBar->ValueChanged.Subscribe(this, &ScrollView::SetNormalizedPosition);
    }
}

void ScrollView::EachFrame() {
    if (IsDragging()) {
        // Goes 40% of the way to the speed just measured, so that one uneven frame does not decide
        // the fling. From rest, a steady 600 units a second reads as 240, then 384, then 470.4.
        _velocity = Lerp(_velocity, (Offset() - _lastOffset) / Time::kFrameSeconds, 0.4f);
    } else {
        FollowWheel();
        Coast();
    }
    if (_scrollBar) {
        // Notifying here would call SetNormalizedPosition through the bar and stop the fling that
        // has just moved the content.
        _scrollBar->SetValueWithoutNotify(NormalizedPosition());
    }
    // Compares the former offset with the present one while storing the latter. It has to come
    // after the speed is measured above, which needs the offset of the frame before.
    if (std::exchange(_lastOffset, Offset()) != Offset()) {
        Scrolled.Invoke(NormalizedPosition());
    }
}

void ScrollView::WhenDisabled() {
    _pointer.reset();
    _velocity = 0;
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
    const Vec2 moved = glm::abs(event.position - event.pressPosition);
    // The move must run at least as far along the axis as across it: a vertical view refuses one
    // of 12 across and 5 down. Content that fits whole is not dragged either.
    return _interactable && !IsDragging() && moved[Axis()] >= moved[1 - Axis()] && MaxOffset() > 0 &&
           GroupState::Of(&Owner()).interactable;
}

void ScrollView::WhenDragBegan(const PointerEvent& event) {
    _pointer = event.id;
    _dragOffset = Offset();
    _velocity = 0;
    _restingPlace.reset();
}

void ScrollView::WhenDragged(const PointerEvent& event) {
    if (_pointer != event.id) {
        return;
    }
    const Vec2 moved = ScreenToLocal(Owner(), event.position) - ScreenToLocal(Owner(), event.pressPosition);
    // Counts from the offset at the drag's start, not from the last event, so rounding does not
    // add up.
    const float wanted = _dragOffset + moved[Axis()] * Forward();
    // Within the ends both values are equal and the content follows fully. With a largest offset
    // of 500, a wanted 600 gives 535.
    SetOffset(Lerp(Clamp(wanted, 0, MaxOffset()), wanted, kOverdragGive));
}

void ScrollView::WhenDragEnded(const PointerEvent& event) {
    if (_pointer == event.id) {
        _pointer.reset();
        // Set for a step above 0 alone, since Coast divides by the step when this flag is set.
        _settling = _snapStep > 0;
    }
}

void ScrollView::FollowWheel() {
    const Input& input = Use<Input>();
    if (input.Wheel().y == 0 || !_interactable) {
        return;
    }
    // The frontmost thing under the mouse must belong to this view, so a panel lying over it keeps
    // the wheel from scrolling it.
    if (const Object* under = HitTest(input.MousePosition()); under && under->IsWithin(Owner())) {
        _velocity = 0;
        _restingPlace.reset();
        _settling = _snapStep > 0;
        // A positive notch goes back towards the start, from 200 to 120. Unlike a drag, the wheel
        // stops dead at the ends.
        SetOffset(Clamp(Offset() - input.Wheel().y * kUnitsPerWheelNotch, 0, MaxOffset()));
    }
}

// The first case that holds decides the frame. Being beyond an end comes first, and a step is
// chosen last, once the fling has run out.
void ScrollView::Coast() {
    if (const float inside = Clamp(Offset(), 0, MaxOffset()); inside != Offset()) {
        GlideTo(inside);
    } else if (_restingPlace) {
        GlideTo(*_restingPlace);
        // The exact comparison works because GlideTo sets the target itself on arrival, and a
        // factor of 1 or -1 loses nothing.
        _restingPlace = Offset() == *_restingPlace ? std::nullopt : _restingPlace;
    } else if (std::abs(_velocity) > kRestingSpeed) {
        // The power spreads the loss over a second's frames: 600 units a second become 30 after
        // one second.
        _velocity *= std::pow(kSpeedKeptPerSecond, Time::kFrameSeconds);
        SetOffset(Offset() + _velocity * Time::kFrameSeconds);
    } else if (std::exchange(_settling, false)) {
        // With a step of 100, an offset of 260 rests at 300, but at 280 if that is the largest
        // offset.
        _restingPlace = Clamp(std::round(Offset() / _snapStep) * _snapStep, 0, MaxOffset());
    }
}

float ScrollView::Offset() const {
    // Horizontal content moves towards negative x as it scrolls, so an x of -150 is an offset of
    // 150.
    return _content->AnchoredPosition()[Axis()] * Forward();
}

void ScrollView::SetOffset(float offset) {
    Vec2 position = _content->AnchoredPosition();
    position[Axis()] = offset * Forward();
    _content->SetAnchoredPosition(position);
}

float ScrollView::MaxOffset() const {
    return std::max(0.0f, (_content->Size() - ViewportSize())[Axis()]);
}

void ScrollView::GlideTo(float offset) {
    const float next = SmoothDamp(Offset(), offset, _velocity, kGlideSeconds, Time::kFrameSeconds);
    const bool arrived = std::abs(next - offset) < 0.25f;
    SetOffset(arrived ? offset : next);
    // Within a quarter of a unit the content is put on the target, and the leftover speed must go
    // or it would start a new fling.
    if (arrived) {
        _velocity = 0;
    }
}

void PageView::Describe(Schema<PageView>& schema) {
    schema.Base<ScrollView>()
        .Field("dots", &PageView::_dots)
        .Field("preventSnapping", &PageView::_preventSnapping)
        .Field("pageChanged", &PageView::PageChanged)
        .Operation("GoToPage", &PageView::GoToPage)
        .Operation("NextPage", &PageView::NextPage)
        .Operation("PreviousPage", &PageView::PreviousPage);
}

int PageView::PageCount() const {
    const auto& pages = Content().Owner().Children();
    return static_cast<int>(std::count_if(pages.begin(), pages.end(), [](auto& page) { return page->IsActiveSelf(); }));
}

void PageView::GoToPage(int page) {
    // With no pages the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    page = std::clamp(page, 0, std::max(0, PageCount() - 1));
    if (page != _page) {
        _page = page;
        PageChanged.Invoke(page);
    }
}

void PageView::EachFrame() {
    // Must precede the base step, whose limits come from the content's width.
    Content().SetWidth(ViewportSize().x * static_cast<float>(PageCount()));
    ScrollView::EachFrame();
    for (int index = 0; _dots && index < _dots->ChildCount(); ++index) {
        _dots->Child(index).Require<Graphic>().SetAlpha(index == _page ? 1 : kOtherPageDotAlpha);
    }
}

void PageView::WhenDragEnded(const PointerEvent& event) {
    ScrollView::WhenDragEnded(event);
    // With pages 400 wide, an offset of 500 and a speed of 1000 reach (500 + 300) / 400 = 2.
    const int reached = RoundToInt((Offset() + Velocity() * kFlingLookAheadSeconds) / ViewportSize().x);
    // However hard the fling, it turns one page at most.
    GoToPage(std::clamp(reached, _page - 1, _page + 1));
}

void PageView::Coast() {
    if (_preventSnapping) {
        ScrollView::Coast();
    } else {
        // Runs in each frame without a drag, so changing _page is enough to turn the page.
        GlideTo(ViewportSize().x * static_cast<float>(_page));
    }
}

void ScrollStartHint::Describe(Schema<ScrollStartHint>& schema) {
    schema.Field("scrollView", &ScrollStartHint::_scrollView);
}

void ScrollStartHint::AfterFrame() {
    Group& group = Owner().Require<Group>();
    const float shown = _scrollView->IsScrolledFromStart() ? 1 : 0;
    group.SetAlpha(MoveTowards(group.Alpha(), shown, Time::Delta() / kHintFadeSeconds));
}

}  // namespace Engine
