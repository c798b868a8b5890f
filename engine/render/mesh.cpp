/*
 * Builds a mesh from the parts that data describes, as a flat list of four-cornered faces with the
 * light already in their colours. For each copy of a part a builder picks the faces by shape in
 * the part's own space, where z runs from minus half the depth at the near side to plus half at
 * the far side. All faces then pass through one step that orients, lights and places them. Faces
 * are appended in the order of the parts, which the drawing relies on, and bands refer to them by
 * index. The bounds are taken from the finished corners.
 */
#include "engine/render/mesh.h"

#include "engine/render/boxes.h"
#include "engine/scene/schema.h"

namespace Engine {
namespace {

enum class MeshShape { Box, Prism, Gem, Arc, Tube };
ENUM_NAMES(MeshShape, Box, Prism, Gem, Arc, Tube);

constexpr float kDegreesPerSegment = 10;

// Faces are lit once, in the mesh's own space, from in front and a little from above and the left.
const Vec3 kTowardsLight = glm::normalize(Vec3(-0.35f, 0.5f, -0.8f));

// One part as data gives it. With segments at 0 the number follows from the degrees, a shading of
// 0 leaves the colour unlit, and a missing far colour means the same colour throughout.
struct MeshPart {
    static void Describe(Schema<MeshPart>& schema) {
        schema.Field("shape", &MeshPart::shape)
            .Field("size", &MeshPart::size)
            .Field("points", &MeshPart::points)
            .Field("radius", &MeshPart::radius)
            .Field("thickness", &MeshPart::thickness)
            .Field("degrees", &MeshPart::degrees)
            .Field("segments", &MeshPart::segments)
            .Field("depth", &MeshPart::depth)
            .Field("position", &MeshPart::position)
            .Field("rotation", &MeshPart::rotation)
            .Field("around", &MeshPart::around)
            .Field("color", &MeshPart::color)
            .Field("farColor", &MeshPart::farColor)
            .Field("shading", &MeshPart::shading);
    }

    MeshShape shape = MeshShape::Box;
    Vec2 size{1};
    std::vector<Vec2> points;
    float radius = 1;
    float thickness = 0.1f;
    float degrees = 360;
    int segments = 0;
    float depth = 0;
    Vec3 position{0};
    Vec3 rotation{0};
    int around = 1;
    Color color;
    std::optional<Color> farColor;
    float shading = 0.5f;
};

// Adds the faces of one copy of a part.
class PartBuilder {
public:
    // The part and both lists are held by reference and have to outlive the builder. The turn is
    // applied after the part's position, so copies circle the mesh's origin rather than spin in
    // place.
    PartBuilder(const MeshPart& part, float degrees, std::vector<Mesh::Face>& faces, std::vector<Mesh::Band>& bands)
        : _part(part), _turn(AngleAxis(degrees, kForward)), _faces(faces), _bands(bands) {}

    void Build() {
        const auto box = CornersOf(Box::Around({0, 0}, _part.size));
        switch (_part.shape) {
            case MeshShape::Box:
                AddSides(box);
                ForEachCap([&](float z, Vec3 outwards) {
                    Add({Vec3(box[0], z), Vec3(box[1], z), Vec3(box[2], z), Vec3(box[3], z)}, outwards, kAllEdges);
                });
                break;
            case MeshShape::Prism:
                AddSides(_part.points);
                // Only the edge along the rim is an outline; the edges to the hub lie inside the
                // flat cap, between neighbouring faces.
                ForEachCap([&](float z, Vec3 outwards) { AddFan(z, z, outwards, {true, false, false, false}); });
                break;
            case MeshShape::Gem:
                // The rim stays at z 0 and the two hubs stand half the depth away on either side.
                // Here the edges to the hub are real creases, so they count as outlines; the third
                // edge has no length.
                ForEachCap([&](float z, Vec3 outwards) { AddFan(0, z, outwards, {true, true, false, true}); });
                break;
            case MeshShape::Arc:
                AddArc();
                break;
            case MeshShape::Tube:
                AddTube();
                break;
        }
    }

private:
    using Edges = std::array<bool, 4>;
    static constexpr Edges kAllEdges{true, true, true, true};

    float Near() const { return -_part.depth / 2; }
    float Far() const { return _part.depth / 2; }
    // Rounding up keeps a segment from spanning more than the limit: 90 degrees make 9 segments
    // and 95 make 10.
    int Segments() const { return _part.segments > 0 ? _part.segments : CeilToInt(_part.degrees / kDegreesPerSegment); }

    // Arcs are centred on +x.
    Vec2 Spoke(int index) const {
        // An arc of 90 degrees in 9 segments runs from -45 degrees at index 0 to 45 at index 9.
        return Rotated({1, 0}, _part.degrees * (static_cast<float>(index) / static_cast<float>(Segments()) - 0.5f));
    }

    // Of a face that goes along one rim, across, back along the other rim and across again.
    Edges SegmentEdges(int index) const {
        // The edges across are outlines only at the two ends of an open arc. Elsewhere they are
        // joints between segments, and a full circle has no ends.
        const bool isOpen = _part.degrees < 360;
        return {true, isOpen && index == Segments() - 1, true, isOpen && index == 0};
    }

    template <class AddCap>
    void ForEachCap(AddCap addCap) {
        addCap(Far(), kForward);
        addCap(Near(), -kForward);
    }

    void AddSide(Vec2 from, Vec2 to, Vec2 outwards, Edges edges) {
        // A part without depth gets no sides, as they would have no area.
        if (_part.depth > 0) {
            Add({Vec3(from, Near()), Vec3(to, Near()), Vec3(to, Far()), Vec3(from, Far())}, Vec3(outwards, 0), edges);
        }
    }

    void AddSides(std::span<const Vec2> outline) {
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec2 to = outline[(i + 1) % outline.size()];
            // The sum of the two ends points from the origin towards the middle of the edge: (0.5,
            // -0.5) and (0.5, 0.5) give (1, 0). It serves as the outward direction only while the
            // origin lies on the inner side of the edge.
            AddSide(outline[i], to, outline[i] + to, kAllEdges);
        }
    }

    void AddFan(float rimZ, float hubZ, Vec3 outwards, Edges edges) {
        const Vec3 hub(0, 0, hubZ);
        for (size_t i = 0; i < _part.points.size(); ++i) {
            const Vec2 next = _part.points[(i + 1) % _part.points.size()];
            // The hub comes twice and last, which makes the face a triangle.
            Add({Vec3(_part.points[i], rimZ), Vec3(next, rimZ), hub, hub}, outwards, edges);
        }
    }

    // The sign of `outwards` chooses the side that is seen: 1 faces away from the centre, and -1
    // faces it.
    void AddBand(float radius, float outwards) {
        for (int i = 0; i < Segments(); ++i) {
            AddSide(Spoke(i) * radius, Spoke(i + 1) * radius, (Spoke(i) + Spoke(i + 1)) * outwards, SegmentEdges(i));
        }
    }

    // A whole tube that is evenly lit, with one colour at both rims, is a band.
    void AddTube() {
        const size_t first = _faces.size();
        AddBand(_part.radius, -1);
        const Color color = _part.color;
        // Any of these would leave a gap, no faces, or more than one colour, which a band cannot
        // hold. The faces stay in either case.
        if (_part.degrees < 360 || _part.depth <= 0 || _part.shading != 0 || _part.farColor.value_or(color) != color) {
            return;
        }
        // This is the placing that Add gives a corner, split into a middle and a rotation, so that
        // the band's rims match its faces.
        const Quat rotation = _turn * FromEuler(_part.rotation);
        const Vec3 middle = _turn * _part.position;
        _bands.push_back({.firstFace = first,
                          .faceCount = _faces.size() - first,
                          .centres = {middle + rotation * Vec3(0, 0, Near()), middle + rotation * Vec3(0, 0, Far())},
                          .spokes = {rotation * Vec3(_part.radius, 0, 0), rotation * Vec3(0, _part.radius, 0)},
                          .color = color});
    }

    void AddArc() {
        const float outer = _part.radius;
        const float inner = _part.radius - _part.thickness;
        AddBand(outer, 1);
        AddBand(inner, -1);
        if (_part.degrees < 360) {
            // An open arc needs a wall at each end. Each looks away from the arc, a quarter turn
            // back from the first spoke and a quarter turn on from the last.
            AddSide(Spoke(0) * inner, Spoke(0) * outer, Rotated(Spoke(0), -90), kAllEdges);
            AddSide(Spoke(Segments()) * inner, Spoke(Segments()) * outer, Rotated(Spoke(Segments()), 90), kAllEdges);
        }
        ForEachCap([&](float z, Vec3 outwards) {
            for (int i = 0; i < Segments(); ++i) {
                Add({Vec3(Spoke(i) * outer, z), Vec3(Spoke(i + 1) * outer, z), Vec3(Spoke(i + 1) * inner, z),
                     Vec3(Spoke(i) * inner, z)},
                    outwards, SegmentEdges(i));
            }
        });
    }

    // The corners may go round either way; `outwards` says roughly which side is outside.
    void Add(std::array<Vec3, 4> corners, Vec3 outwards, Edges edges) {
        // As z grows away from the viewer, corners that go counter-clockwise from outside have a
        // cross product that points inwards, hence the minus. Only the first three corners count,
        // so a repeated corner has to be the last.
        Vec3 normal = -Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
        if (glm::dot(normal, outwards) < 0) {
            // Swapping within the pairs reverses the way round and keeps a triangle's repeated
            // corner at the end. The first and third edges stay in their places, while the second
            // and fourth change over.
            corners = {corners[1], corners[0], corners[3], corners[2]};
            std::swap(edges[1], edges[3]);
            normal = -normal;
        }
        const Quat rotation = FromEuler(_part.rotation);
        // The division makes a face that looks straight at the viewer fully lit, and the clamp
        // stops brighter ones there. With a shading of 0.5, a face turned from the light keeps
        // half its colour.
        const float lit = Clamp01(glm::dot(rotation * normal, kTowardsLight) / -kTowardsLight.z);
        const float light = Lerp(1 - _part.shading, 1, lit);
        Mesh::Face face{.isOutline = edges};
        for (size_t i = 0; i < corners.size(); ++i) {
            // The part's own z decides, before any rotation. A corner at exactly 0, such as a
            // gem's rim or a flat part, takes the near colour.
            const Color color = corners[i].z > 0 ? _part.farColor.value_or(_part.color) : _part.color;
            face.corners[i] = _turn * (_part.position + rotation * corners[i]);
            // Light scales the colour but must not make it more transparent, so the alpha is put
            // back.
            face.colors[i] = (color * light).WithAlpha(color.a);
        }
        _faces.push_back(face);
    }

    const MeshPart& _part;
    Quat _turn;
    std::vector<Mesh::Face>& _faces;
    std::vector<Mesh::Band>& _bands;
};

}  // namespace

void Mesh::Read(const DataNode& node, const Reader& reader) {
    std::vector<Face> faces;
    std::vector<Band> bands;
    // A single part given as a map is treated as a list of one.
    for (const DataNode& partNode : node.IsMap() ? std::span(&node, 1) : std::span(node.Items())) {
        const auto part = ReadData<MeshPart>(partNode, reader);
        if ((part.shape == MeshShape::Prism || part.shape == MeshShape::Gem) && part.points.size() < 3) {
            partNode.Fail("expected three points or more");
        }
        for (int copy = 0; copy < part.around; ++copy) {
            // The copies are spread evenly over the circle: three stand at 0, 120 and 240 degrees.
            PartBuilder(part, 360.0f * static_cast<float>(copy) / static_cast<float>(part.around), faces, bands)
                .Build();
        }
    }
    // Starting from a real corner keeps the origin out of the bounds of a mesh that lies away from
    // it. Without faces both bounds are zero.
    _min = _max = faces.empty() ? Vec3(0) : faces.front().corners.front();
    for (const Face& face : faces) {
        for (const Vec3& corner : face.corners) {
            _min = glm::min(_min, corner);
            _max = glm::max(_max, corner);
        }
    }
    // New lists are put in place rather than the old ones changed, so copies of the mesh made
    // earlier keep the faces they had.
    _faces = std::make_shared<const std::vector<Face>>(std::move(faces));
    _bands = std::make_shared<const std::vector<Band>>(std::move(bands));
}

}  // namespace Engine
