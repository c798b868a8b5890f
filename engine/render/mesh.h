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

    // The faces of a whole tube, whose rims are circles of one colour: seen end-on from inside, it covers the ring
    // between its rims' circles on the screen, which a painter may draw in fewer triangles than its faces.
    struct Band {
        size_t firstFace = 0;
        size_t faceCount = 0;
        std::array<Vec3, 2> centres;

        // Two radii of a rim, square to each other.
        std::array<Vec3, 2> spokes;
        Color color;
    };

    std::span<const Face> Faces() const { return _faces ? std::span(*_faces) : std::span<const Face>(); }
    std::span<const Band> Bands() const { return _bands ? std::span(*_bands) : std::span<const Band>(); }
    Vec3 Min() const { return _min; }
    Vec3 Max() const { return _max; }

    void Read(const DataNode& node, const Reader& reader);

private:
    std::shared_ptr<const std::vector<Face>> _faces;
    std::shared_ptr<const std::vector<Band>> _bands;
    Vec3 _min{0};
    Vec3 _max{0};
};

}  // namespace Engine
