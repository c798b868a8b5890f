#pragma once

namespace Engine {

// Asks for the kind of OpenGL context that the engine draws with: OpenGL ES 3, 8 bits a colour channel, no depth.
// Call it after the video subsystem is up and before the window that gets the context is made.
void RequestDrawingContext();

}  // namespace Engine
