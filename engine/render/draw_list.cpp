/*
 * Gathers a frame's triangles as vertices, indices and runs. A run stores only its first index and
 * ends where the next one begins, so whatever is added belongs to the last run, and runs must stay
 * in the order of their indices. Once all is added, JoinRuns reorders the indices to leave fewer
 * runs; the vertices stay where they are.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/boxes.h"

namespace Engine {
namespace {

struct Member {
    size_t run;
    Box reach;
};

// Runs that become one.
using Group = std::vector<Member>;

// A run with a material is like no other, so it always stays by itself.
bool AreAlike(const DrawList::Run& a, const DrawList::Run& b) {
    return a.kind == b.kind && a.page == b.page && a.clip == b.clip && !a.material && !b.material;
}

// Tests each member by itself, so that a run lying in a gap between them is not held up.
bool IsInTheWay(const Group& group, const Box& reach) {
    return std::any_of(group.begin(), group.end(), [&](const Member& member) { return member.reach.Overlaps(reach); });
}

}  // namespace

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

// The mark must come from End() on this list, with no Clear or JoinRuns since, as those change
// what its counts refer to.
void DrawList::CutBackTo(const Mark& mark) {
    _vertices.resize(mark.vertices);
    _indices.resize(mark.indices);
    _runs.resize(mark.runs);
}

void DrawList::Use(Kind kind, const Box& clip, std::uint32_t page) {
    if (_runs.empty() || _runs.back().kind != kind || _runs.back().page != page || _runs.back().clip != clip) {
        _runs.push_back({.kind = kind, .clip = clip, .page = page, .firstIndex = _indices.size()});
    }
}

void DrawList::UseMaterial(Kind kind, const Box& clip, const Material& material, const Box& pixels) {
    _runs.push_back({kind, clip, 0, material.Copy(), pixels, _indices.size()});
}

std::uint32_t DrawList::AddQuad(const std::array<Vertex, 4>& corners) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    // After 4 earlier vertices, the triangles are 4, 5, 6 and 4, 6, 7.
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    return first;
}

void DrawList::AddRung(const Vertex& left, const Vertex& right, bool isFirst) {
    const std::uint32_t at = Add(left);
    Add(right);
    if (!isFirst) {
        // Rungs 0, 1 and 2, 3 give the triangles 0, 1, 2 and 1, 3, 2. The last rung is found by
        // counting back, so no other vertex may be added between two rungs.
        _indices.insert(_indices.end(), {at - 2, at - 1, at, at - 1, at + 1, at});
    }
}

void DrawList::JoinRuns() {
    std::vector<Group> groups;
    for (size_t run = 0; run < _runs.size(); ++run) {
        if (IndicesOf(run).empty()) {
            continue;
        }
        const Box reach = ReachOf(run);
        const auto takesIt = [&](const Group& group) { return AreAlike(_runs[group.front().run], _runs[run]); };
        // Looks from the latest group back and stops at the first that is alike or overlaps. Of
        // shape, text, shape, the second shape joins the first only if it does not overlap the
        // text. Being alike is enough even with an overlap, as a group keeps its members in order.
        const auto stop = std::find_if(groups.rbegin(), groups.rend(),
                                       [&](const Group& group) { return takesIt(group) || IsInTheWay(group, reach); });
        Group& group = stop != groups.rend() && takesIt(*stop) ? *stop : groups.emplace_back();
        group.push_back({run, reach});
    }

    std::vector<Run> runs;
    std::vector<std::uint32_t> indices;
    indices.reserve(_indices.size());
    for (const Group& group : groups) {
        runs.emplace_back(_runs[group.front().run]).firstIndex = indices.size();
        for (const Member& member : group) {
            const auto own = IndicesOf(member.run);
            indices.insert(indices.end(), own.begin(), own.end());
        }
    }
    // Replaced only now, because IndicesOf reads the old runs and indices in the loop above.
    _runs = std::move(runs);
    _indices = std::move(indices);
}

std::span<const std::uint32_t> DrawList::IndicesOf(size_t run) const {
    const size_t end = run + 1 < _runs.size() ? _runs[run + 1].firstIndex : _indices.size();
    return std::span(_indices).first(end).subspan(_runs[run].firstIndex);
}

Box DrawList::ReachOf(size_t run) const {
    const Box& clip = _runs[run].clip;
    // A pass also reads the pixels of its material's box, so what is painted there has to stay
    // before it.
    if (_runs[run].kind == Kind::Pass) {
        return {glm::min(clip.min, _runs[run].materialBox.min), glm::max(clip.max, _runs[run].materialBox.max)};
    }
    Box reach = kEmptyBox;
    for (const std::uint32_t index : IndicesOf(run)) {
        const Vec4& position = _vertices[index].position;
        // Dividing by so small a w gives no usable position, so the whole clip is assumed.
        if (position.w < kNearestDistance) {
            return clip;
        }
        Include(reach, Vec2(position) / position.w);
    }
    return {glm::max(reach.min, clip.min), glm::min(reach.max, clip.max)};
}

}  // namespace Engine
