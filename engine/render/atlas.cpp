/*
 * Makes glyphs and pictures when they are first asked for and hands out entries that say where on
 * a page they lie. Glyph and Picture build a 64-bit key and look it up through Find; on a miss the
 * image is rasterised, Pack frames it, and Reserve finds it room on a page. While deferring,
 * vector pictures are rasterised on other threads instead and reach the entries through
 * MakeDeferredDrawings. BeginFrame drops the pages with the oldest lastUse together with their
 * entries, so whatever hands out an entry also has to mark its page as used.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "engine/core/time.h"
#include "engine/render/fonts.h"
#include "engine/render/sprite_source.h"

namespace Engine {
namespace {

constexpr int kPagePixels = 1024;
constexpr int kRowStepPixels = 8;
constexpr std::int64_t kBudgetPixels = 6 * kPagePixels * kPagePixels;

// Keeps smoothing from reaching a neighbour.
constexpr int kBorderPixels = 1;

// The upper half of a key: a picture's longer side, or above this, the face and size of a glyph.
constexpr int kFirstGlyphVariant = 1 << 24;

// Size 200 of source 7 has 200 in the upper 32 bits and 7 in the lower. OtherSize takes the key
// apart again, so the two must agree, and the size must stay below kFirstGlyphVariant.
std::uint64_t PictureKey(std::uint32_t sourceId, int longerSidePixels) {
    return static_cast<std::uint64_t>(longerSidePixels) << 32 | sourceId;
}

std::int64_t Area(const Atlas::Page& page) {
    return std::int64_t{page.size.x} * page.size.y;
}

// Takes room in a row that is there, or else opens a row below the last. Heights round up to steps
// of 8: 13 becomes 16 and goes into rows 16 to 24 tall, so that low images do not use up tall
// rows.
std::optional<glm::ivec2> ReserveIn(Atlas::Page& page, glm::ivec2 size) {
    const int height = (size.y + kRowStepPixels - 1) / kRowStepPixels * kRowStepPixels;
    for (glm::ivec3& row : page.rows) {
        if (row.z >= height && row.z <= height * 3 / 2 && row.x + size.x <= page.size.x) {
            return glm::ivec2(std::exchange(row.x, row.x + size.x), row.y);
        }
    }
    const int top = page.rows.empty() ? 0 : page.rows.back().y + page.rows.back().z;
    if (top + size.y > page.size.y || size.x > page.size.x) {
        return std::nullopt;
    }
    // The last row ends with the page: on a page 605 tall, an image of that height gets a row of
    // 605, not 608.
    page.rows.emplace_back(size.x, top, std::min(height, page.size.y - top));
    return glm::ivec2(0, top);
}

}  // namespace

void Atlas::BeginFrame() {
    std::int64_t area = 0;
    for (const auto& page : _pages) {
        area += Area(*page);
    }
    while (area > kBudgetPixels) {
        const auto oldest = std::min_element(_pages.begin(), _pages.end(),
                                             [](const auto& a, const auto& b) { return a->lastUse < b->lastUse; });
        // _frame still has the number that the last frame's pages were marked with, so those stay
        // even if they exceed the budget.
        if ((*oldest)->lastUse == _frame) {
            break;
        }
        area -= Area(**oldest);
        // Entries point to the page without owning it, so they go before it does.
        std::erase_if(_entries, [&](const auto& entry) { return entry.second.page == oldest->get(); });
        _pages.erase(oldest);
    }
    for (Deferred& each : _deferred) {
        each.missed = false;
    }
    ++_frame;
}

// An entry without a page is kept too, so an empty image is not rasterised again. The reference
// survives later insertions, as an unordered_map does not move its elements.
template <class Make>
const Atlas::Entry& Atlas::Find(std::uint64_t key, Make make) {
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        found = _entries.emplace(key, make()).first;
    }
    if (found->second.page) {
        found->second.page->lastUse = _frame;
    }
    found->second.drawnInFrame = Time::FrameCount();
    return found->second;
}

// Face 0, oversampling 2, shift 3 and 48 samples give the variant 0x01230030. Oversampling and
// shift must stay below 16 and samples below 65536, or different glyphs would share a key.
const Atlas::Entry& Atlas::Glyph(int face, char32_t character, int samples, int oversampling, int shift) {
    // The face counts from 1 here, so that no glyph has a picture's key.
    const auto variant =
        static_cast<std::uint64_t>((face + 1) * kFirstGlyphVariant | oversampling << 20 | shift << 16 | samples);
    return Find(variant << 32 | character, [&] {
        const Fonts::GlyphImage image = Fonts::Rasterize(face, character, samples, oversampling, shift);
        return Pack(image.bitmap, image.offset);
    });
}

const Atlas::Entry& Atlas::Picture(const SpriteSource& source, int longerSidePixels) {
    const std::uint64_t key = PictureKey(source.id, longerSidePixels);
    auto started = std::ranges::find(_deferred, key, &Deferred::key);
    // A key in _deferred is answered from there until it is packed, even if deferring has ended
    // meanwhile. Without that, the same drawing would be rasterised twice.
    if (started == _deferred.end() &&
        !(_deferring && source.kind == SpriteSource::Kind::Vector && !_entries.contains(key))) {
        return Find(key, [&] { return Pack(source.Rasterize(longerSidePixels), Vec2(0)); });
    }
    if (started == _deferred.end()) {
        // A copy, as the drawing may be made after the frame, when its source may be gone.
        started = _deferred.insert(_deferred.end(), {key, std::async(std::launch::async, [source, longerSidePixels] {
                                                         return source.Rasterize(longerSidePixels);
                                                     })});
    }
    const Entry* standIn = OtherSize(source.id, longerSidePixels);
    // Once set, this holds for the rest of the frame, as one request has already been answered
    // with nothing.
    started->missed = started->missed || !standIn;
    static const Entry nothing;
    return standIn ? *standIn : nothing;
}

// Of the sizes made that were drawn in this frame or the one before, the nearest, by how many times larger or smaller.
const Atlas::Entry* Atlas::OtherSize(std::uint32_t sourceId, int longerSidePixels) {
    Entry* nearest = nullptr;
    float nearestFactor = 0;
    for (auto& [key, entry] : _entries) {
        const std::uint64_t size = key >> 32;
        // A glyph's lower half is its character, which can equal a source's id, so the upper half
        // has to rule glyphs out.
        if (static_cast<std::uint32_t>(key) != sourceId || size >= kFirstGlyphVariant || !entry.page ||
            entry.drawnInFrame < Time::FrameCount() - 1) {
            continue;
        }
        const float ratio = static_cast<float>(size) / static_cast<float>(longerSidePixels);
        // If 100 is wanted, 50 has the factor 2 and 160 the factor 1.6, so 160 is taken.
        const float factor = std::max(ratio, 1 / ratio);
        if (!nearest || factor < nearestFactor) {
            nearest = &entry;
            nearestFactor = factor;
        }
    }
    // Marking it keeps its page and lets it stand in again in the next frame.
    if (nearest) {
        nearest->page->lastUse = _frame;
        nearest->drawnInFrame = Time::FrameCount();
    }
    return nearest;
}

bool Atlas::MakeDeferredDrawings(bool wait) {
    // Those still being made go first, and the rest keep the order in which they were started.
    const auto made = std::ranges::stable_partition(_deferred, [wait](const Deferred& each) {
        // True for those to leave for later. When waiting, a missed one counts as made although it
        // may not be ready, and get() below then blocks until it is.
        return !(wait && each.missed) && each.bitmap.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    });
    bool anyMissed = false;
    for (Deferred& each : made) {
        _entries.emplace(each.key, Pack(each.bitmap.get(), Vec2(0)));
        anyMissed = anyMissed || each.missed;
    }
    _deferred.erase(made.begin(), made.end());
    return anyMissed;
}

Atlas::Entry Atlas::Pack(const Bitmap& bitmap, Vec2 offset) {
    if (bitmap.pixels.empty()) {
        return {};
    }
    Bitmap framed(bitmap.width + 2 * kBorderPixels, bitmap.height + 2 * kBorderPixels);
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(&bitmap.At(0, y), bitmap.width, &framed.At(kBorderPixels, y + kBorderPixels));
    }
    const auto [page, corner] = Reserve({framed.width, framed.height});
    page->patches.push_back({corner, std::move(framed)});

    const Vec2 size(bitmap.width, bitmap.height);
    const Vec2 topLeft(corner + kBorderPixels);
    const Vec2 pageSize(page->size);
    // Rows count from the top, so the bottom left has the larger y. A bitmap of 10 by 12 framed at
    // corner (0, 0) of a page of 1024 runs from (1, 13) / 1024 to (11, 1) / 1024.
    return {page,
            {(topLeft + Vec2(0, size.y)) / pageSize, (topLeft + Vec2(size.x, 0)) / pageSize},
            {offset, offset + size}};
}

std::pair<Atlas::Page*, glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
    for (const auto& page : _pages) {
        if (const auto corner = ReserveIn(*page, size)) {
            return {page.get(), *corner};
        }
    }
    // An image with a side over 512 gets a page of exactly its size, and any other fits an empty
    // ordinary page, so ReserveIn cannot fail on the new page.
    const bool isLarge = std::max(size.x, size.y) > kPagePixels / 2;
    Page& page =
        *_pages.emplace_back(std::make_unique<Page>(Page{++_lastPageId, isLarge ? size : glm::ivec2(kPagePixels)}));
    return {&page, *ReserveIn(page, size)};
}

}  // namespace Engine
