#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

class DataNode;
struct Reader;

// A solid of flat-shaded faces, which data gives as a part or a list of parts. Copies share the faces. Those that face
// the viewer are drawn in the order of their parts, so a later part lies over an earlier one.
class Mesh {
public:
    struct Face {
        // Counter-clockwise as seen from outside; a triangle repeats its last corner.
        std::array<Vec3, 4> corners;
        std::array<Color, 4> colors;

        // Whether the edge from each corner to the next is smoothed.
        std::array<bool, 4> isOutline{};
    };

    std::span<const Face> Faces() const { return _faces ? std::span(*_faces) : std::span<const Face>(); }
    Vec3 Min() const { return _min; }
    Vec3 Max() const { return _max; }

    void Read(const DataNode& node, const Reader& reader);

private:
    std::shared_ptr<const std::vector<Face>> _faces;
    Vec3 _min{0};
    Vec3 _max{0};
};

}  // namespace Engine
