#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace Engine {

struct SpriteSource;

// Keeps the glyphs and pictures that have been rasterised, packed into pages so that many are drawn in one call.
class Atlas {
public:
    struct Patch {
        glm::ivec2 corner;
        Bitmap bitmap;
    };

    struct Page {
        std::uint32_t id = 0;
        glm::ivec2 size;

        // What the page's texture has yet to be given.
        std::vector<Patch> patches;

        std::int64_t lastUse = 0;

        // The page fills in rows; x is how far each has been taken, y its top and z its height.
        std::vector<glm::ivec3> rows;
    };

    struct Entry {
        // Null if there is nothing to draw.
        Page* page = nullptr;

        // Texture coordinates of the bottom left and the top right corner.
        Box source;

        // In pixels; for a glyph, from the pen.
        Box extent;

        // The frame of the clock in which it was last drawn.
        std::int64_t drawnInFrame = 0;
    };

    // Makes room by forgetting the pages that have gone unused longest. Entries are good until the next call.
    void BeginFrame();

    const Entry& Glyph(int face, char32_t character, int samples, int oversampling, int shift);
    const Entry& Picture(const SpriteSource& source, int longerSidePixels);

    // While deferring, a drawing that has not been rasterised yet is started on a thread of its own, and nothing is
    // drawn of it. Drawings take longest to rasterise, and a new screen brings several: so they are made side by side,
    // while the rest is painted, and then drawn. A drawing of which another size is made, as one that grows or shrinks
    // on the screen, is drawn from that one, stretched, until it is made: so long as that one was drawn in the frame
    // before, as a frame drawn on its own, such as a screenshot, shows each drawing at its own size.
    void DeferDrawings(bool defer) { _deferring = defer; }
    // Packs the drawings started that are ready, having waited for those that this frame had nothing to draw of unless
    // told not to, and says whether any of those were packed. Those not ready go on being made, and are packed by a
    // later call.
    bool MakeDeferredDrawings(bool wait);

    const std::vector<std::unique_ptr<Page>>& Pages() const { return _pages; }

private:
    template <class Make>
    const Entry& Find(std::uint64_t key, Make make);
    Entry Pack(const Bitmap& bitmap, Vec2 offset);
    std::pair<Page*, glm::ivec2> Reserve(glm::ivec2 size);

    const Entry* OtherSize(std::uint32_t sourceId, int longerSidePixels);

    struct Deferred {
        std::uint64_t key;
        std::future<Bitmap> bitmap;
        // Asked for in this frame, with no other size of it made to draw meanwhile.
        bool missed = false;
    };

    std::vector<std::unique_ptr<Page>> _pages;
    bool _deferring = false;
    std::vector<Deferred> _deferred;
    std::unordered_map<std::uint64_t, Entry> _entries;
    std::uint32_t _lastPageId = 0;
    std::int64_t _frame = 0;
};

}  // namespace Engine
