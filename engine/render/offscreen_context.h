#pragma once

#include <memory>

namespace Engine {

// A current OpenGL ES 3 context with a surface of its own, for drawing with no display. Throws if none can be had.
class OffscreenContext {
public:
    OffscreenContext(int widthPixels, int heightPixels);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    // Makes the context current for the life of the scope, then the one that was current before. With none, it only
    // puts back the one that was current.
    class Scope {
    public:
        Scope();
        explicit Scope(const OffscreenContext& context);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        void* _window;
        void* _context;
    };

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
};

}  // namespace Engine
