#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

// What a person would find on the screen, as it was last laid out. To be visible a thing is active, not faded out, not
// cut away by a mask or the screen's edge, and not under an opaque panel.
namespace Engine {

class Object;

struct ScreenItem {
    Object* object = nullptr;

    // What a text says; for something tappable, the first text within it, if any.
    std::string text;

    // The part that shows. For a text, that of its letters.
    Box box;
};

// A visible text, whole: where its letters would reach and the rectangle that it is given, on the screen, though a mask
// or the screen's edge cuts them.
struct PlacedText : ScreenItem {
    Box letters;
    Box frame;

    // Of its colour, and of the groups above it.
    float alpha = 1;
};

// A text that is there to be seen but lies wholly under something opaque drawn after it.
struct HiddenText {
    ScreenItem text;
    ScreenItem cover;
    float alpha = 1;
};

// All five are in drawing order, the front last.
std::vector<ScreenItem> VisibleTexts();
std::vector<PlacedText> PlacedTexts();
std::vector<HiddenText> HiddenTexts();

// Every visible object of a canvas, whether or not it draws anything itself.
std::vector<ScreenItem> VisibleObjects();

// The enabled controls and pointer handlers that a press in their middle would reach.
std::vector<ScreenItem> TappableThings();

// The frontmost object that stops a pointer at that point, or null.
Object* HitTest(Vec2 point);

// The object whose handlers a press at that point would go to, or null.
Object* PressTargetAt(Vec2 point);

}  // namespace Engine
