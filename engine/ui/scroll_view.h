#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"

namespace Engine {

// Lets its `content` be dragged and flung within the content's parent, along one axis. The content is anchored at the
// left or at the top, and a Mask hides what sticks out. The `scrollBar`, if any, is a slider from 0 to 1. Given a
// `snapStep`, what the user drags or flings comes to rest on a whole number of steps, so that items of that pitch are
// never left cut at the edges.
class ScrollView : public Component, public IDragHandler {
public:
    static void Describe(Schema<ScrollView>& schema);

    ScrollView() = default;

    Rect& Content() const { return *_content; }
    Vec2 ViewportSize() const;

    // 0 shows the left or the top of the content, 1 its other end. Setting it stops a fling.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    // Whether more than a sliver of the content is out of sight before its start, at the left or the top.
    bool IsScrolledFromStart() const { return Offset() > kSliver; }

    // Whether the user can move it, by dragging or with the scroll bar.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool IsDragging() const { return _pointer.has_value(); }

    // With the normalised position, in each frame in which it has changed.
    WiredEvent<float> Scrolled;

protected:
    explicit ScrollView(bool horizontal) : _horizontal(horizontal) {}

    void WhenCreated() override;
    void EachFrame() override;
    void WhenDisabled() override;
    bool AcceptsDrag(const PointerEvent& event) const override;
    void WhenDragBegan(const PointerEvent& event) override;
    void WhenDragged(const PointerEvent& event) override;
    void WhenDragEnded(const PointerEvent& event) override;

    // Moves the content for a frame in which nothing holds it.
    virtual void Coast();

    // In units from the start, and units a second.
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;
    float Velocity() const { return _velocity; }
    void GlideTo(float offset);

private:
    static constexpr float kSliver = 1;

    void FollowWheel();
    int Axis() const { return _horizontal ? 0 : 1; }
    float Forward() const { return _horizontal ? -1.0f : 1.0f; }

    Ref<Rect> _content;
    Ref<Slider> _scrollBar;
    bool _horizontal = false;
    bool _interactable = true;
    // In units; 0 lets it rest anywhere.
    float _snapStep = 0;
    // From the end of a drag until it has slowed down; then the step it glides to.
    bool _settling = false;
    std::optional<float> _restingPlace;
    std::optional<int> _pointer;
    float _dragOffset = 0;
    float _lastOffset = 0;
    float _velocity = 0;
};

// A horizontal scroll view that comes to rest on one of its pages, which are the children of its content. It makes the
// content as wide as they need, so the content is a Row of children that fill.
class PageView final : public ScrollView {
public:
    static void Describe(Schema<PageView>& schema);

    PageView() : ScrollView(true) {}

    int PageCount() const;
    int CurrentPage() const { return _page; }
    void GoToPage(int page);
    void NextPage() { GoToPage(_page + 1); }
    void PreviousPage() { GoToPage(_page - 1); }

    // While this is set the view coasts and stops anywhere.
    bool PreventsSnapping() const { return _preventSnapping; }
    void SetPreventSnapping(bool prevent) { _preventSnapping = prevent; }

    WiredEvent<int> PageChanged;

private:
    void EachFrame() override;
    void WhenDragEnded(const PointerEvent& event) override;
    void Coast() override;

    // Its children stand for the pages: the current one's is shown whole, the others faint.
    Ref<Object> _dots;
    int _page = 0;
    bool _preventSnapping = false;
};

// Shows its object while the content of `scrollView` goes on out of sight before its start, as a hint that there is
// more to scroll back to. It fades in and out through the object's Group.
class ScrollStartHint final : public Component {
public:
    static void Describe(Schema<ScrollStartHint>& schema);

private:
    void AfterFrame() override;

    Ref<ScrollView> _scrollView;
};

}  // namespace Engine
