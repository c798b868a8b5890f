#pragma once

// The floor's frame: a background and 500 blended sprites of 48 pixels, drawn in one call in plain OpenGL ES 3 on a
// surface of the phone's size. It uses nothing of the app, so that the bench, which times it between the app's frames,
// and the plain program beside it, which is measured as a process, draw the same.
namespace Tools::Floor {

inline constexpr int kWidthPixels = 720;
inline constexpr int kHeightPixels = 1280;

// Makes the program, the picture and the quads in the context that is current, and leaves them bound.
class Frame {
public:
    Frame();

    // Draws it, and waits until it is drawn.
    void Draw() const;

private:
    int _vertexCount = 0;
};

}  // namespace Tools::Floor
