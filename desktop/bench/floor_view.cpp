/*
 * Paints the bench's floor back to front, in the bench's units: the grid, the close-up of the
 * selected robot's matrix, the trail, the robots, their texts and the selection ring. Where the
 * texts and the close-up lie is decided beforehand by the bench's FloorPlan, so nothing here moves
 * them out of each other's way. PaintRobot moves and turns the painter inside a Scope, and the
 * helpers that it calls draw round the origin with the robot's front upwards.
 */
#include "desktop/bench/floor_view.h"

#include "desktop/bench/layout.h"

namespace Desktop {
namespace {

using namespace BenchLayout;
using Engine::Color;
using Engine::Painter;
using Simulation::Model;
using Simulation::RobotSnapshot;

constexpr float kCornerRadius = 24;
// The side of the square that a robot's lights fill, in robot radii; the Jexo Plus's face leaves room for its studs.
constexpr float kMatrixSide = 1.3f;
// PaintPicture makes the face's radius 0.62 of this, about 0.65 robot radii, while the studs begin
// at 0.8 - 0.075 = 0.725, so the two do not touch.
constexpr float kJexoPlusFaceSide = 1.05f;

Color ToColor(Simulation::Rgb rgb) {
    return {rgb.red / 255.0f, rgb.green / 255.0f, rgb.blue / 255.0f};
}

// The strongest channel, not an average: pure blue counts as fully bright, and only black gives 0.
float Brightness(Color color) {
    return std::max({color.r, color.g, color.b});
}

// An unlit shell has a dull shade of the colour that the app pictures its model in; the classic one is white, with the
// yellow of its picture below.
Color UnlitShellOf(Model model, const Palette& palette) {
    if (model == Model::Classic) {
        return Engine::Lerp(palette.raised, palette.text, 0.75f);
    }
    // Indexed by the model's number, so the order must follow the enumeration, and a model
    // numbered past the fifth must be dealt with above, as the classic one is, or be given an
    // entry.
    const Color accents[] = {palette.cyan, palette.violet, palette.lime, palette.coral, palette.amber};
    return Engine::Lerp(palette.raised, accents[static_cast<size_t>(model)], model == Model::DwixPlus ? 0.8f : 0.6f);
}

void PaintGrid(Painter& painter, const Palette& palette) {
    constexpr int kSquares = 6;
    painter.DrawBox(kFloor, {.color = Engine::Lerp(palette.night, palette.card, 0.5f), .radius = kCornerRadius});
    // Starts at 1 and stops short of kSquares, so the floor's own edges get no line: five lines
    // each way make six squares.
    for (int line = 1; line < kSquares; ++line) {
        const Vec2 at = kFloor.min + kFloor.Size() * (static_cast<float>(line) / kSquares);
        painter.DrawLine({at.x, kFloor.min.y}, {at.x, kFloor.max.y}, 1.5f, palette.raised.WithAlpha(0.6f));
        painter.DrawLine({kFloor.min.x, at.y}, {kFloor.max.x, at.y}, 1.5f, palette.raised.WithAlpha(0.6f));
    }
}

// The Jexo's matrix is square, with round lights; the Jexo Plus shows its lights on a round face, as the app pictures
// it, with corners that reach no further than the face.
void PaintPicture(Painter& painter, const RobotSnapshot& robot, float side, const Palette& palette) {
    constexpr int kRows = 8;
    constexpr float kFaceToSide = 0.62f;
    // One pitch more than the rows leaves half a pitch free at each edge: a side of 90 gives a
    // pitch of 10 and centres from -35 to 35.
    const float pitch = side / (kRows + 1);
    if (robot.model == Model::JexoPlus) {
        painter.DrawCircle({}, side * kFaceToSide, {.color = palette.desk});
    } else {
        painter.DrawBox(Box::Around({}, Vec2(side)), {.color = palette.desk, .radius = pitch * 1.5f});
    }
    for (int index = 0; index < kRows * kRows; ++index) {
        const Color pixel = ToColor(robot.picture->at(static_cast<size_t>(index)));
        // The picture runs row by row from the top left, while y grows upwards, so the row is
        // flipped: index 0 lands at (-3.5, 3.5) and index 63 at (3.5, -3.5).
        const Vec2 cell = Vec2(index % kRows, kRows - 1 - index / kRows) - (kRows - 1) / 2.0f;
        const float radius = robot.model == Model::Jexo || robot.model == Model::JexoPlus ? pitch / 2 : 0;
        painter.DrawBox(Box::Around(cell * pitch, Vec2(pitch * 0.9f)),
                        {.color = Brightness(pixel) > 0 ? pixel : palette.card.WithAlpha(0.7f), .radius = radius});
    }
}

// Needs a selected robot with a picture, as neither is checked here. The painter is moved but not
// turned, so the close-up stays upright whichever way the robot faces.
void PaintCloseUp(Painter& painter, const Bench& bench, const Palette& palette) {
    const Painter::Scope scope(painter);
    const Box& place = bench.Floor().CloseUpPlace();
    painter.Translate(place.Center());
    PaintPicture(painter, *bench.Selected(), place.Size().x, palette);
}

// A five-pointed star, pointing up.
void PaintStar(Painter& painter, Vec2 center, float radius, Color color) {
    constexpr int kPoints = 5;
    constexpr float kInnerToOuter = 0.45f;
    std::vector<Vec2> corners;
    for (int corner = 0; corner < 2 * kPoints; ++corner) {
        // Ten corners, 36 degrees apart from the top, alternate between tip and notch: a radius of
        // 10 puts them at 10 and 4.5.
        const float angle = Engine::kPi / 2 + static_cast<float>(corner) * Engine::kPi / kPoints;
        const float reach = corner % 2 == 0 ? radius : radius * kInnerToOuter;
        corners.push_back(center + Vec2(glm::cos(angle), glm::sin(angle)) * reach);
    }
    painter.DrawPolygon(corners, color);
}

// The six studs around the Jexo Plus's face, as the app pictures it.
void PaintStuds(Painter& painter, float radius, float unlit, const Palette& palette) {
    constexpr int kStuds = 6;
    for (int stud = 0; stud < kStuds; ++stud) {
        // The half step puts the studs at 30, 90, 150 degrees and so on, with one straight ahead
        // and one straight behind.
        const float angle = (static_cast<float>(stud) + 0.5f) * 2 * Engine::kPi / kStuds;
        painter.DrawCircle(Vec2(glm::cos(angle), glm::sin(angle)) * radius * 0.8f, radius * 0.075f,
                           {.color = palette.text.WithAlpha(unlit)});
    }
}

// What tells the models with no matrix apart, as the app pictures them, drawn with the robot facing up. What is
// painted on the shell gives way to the light.
void PaintMarkings(Painter& painter, Model model, float radius, float unlit, const Palette& palette) {
    const Color ink = palette.night.WithAlpha(0.45f);
    if (model == Model::DwixPlus) {
        const float half = radius * 0.17f;
        painter.DrawBox({{-radius * 0.95f, -half}, {radius * 0.95f, half}},
                        {.color = palette.night.WithAlpha(0.8f), .radius = half});
        painter.DrawLine({-radius * 0.06f, -half * 0.6f}, {radius * 0.06f, half * 0.6f}, 3, palette.amber);
    } else if (model == Model::Classic) {
        // A wave across the middle, and the lower half below it.
        constexpr int kSteps = 12;
        std::vector<Vec2> corners;
        for (int step = 0; step <= kSteps; ++step) {
            const float x = Engine::Lerp(-0.97f, 0.97f, static_cast<float>(step) / kSteps);
            corners.emplace_back(x * radius, (std::sin(x * 5.5f) * 0.09f - 0.15f) * radius);
        }
        // The wave ran from left to right, so the rim goes back from right to left to close the
        // outline without crossing it. The first and last steps are left out, as the wave's ends
        // already stand there.
        for (int step = 1; step < kSteps; ++step) {
            const float angle = Engine::Lerp(-0.06f, -0.94f, static_cast<float>(step) / kSteps) * Engine::kPi;
            corners.push_back(Vec2(glm::cos(angle), glm::sin(angle)) * radius * 0.98f);
        }
        painter.DrawPolygon(corners, palette.amber.WithAlpha(unlit));
        PaintStar(painter, {0, radius * 0.42f}, radius * 0.3f, palette.amber.WithAlpha(unlit));
    } else {
        painter.DrawArc({0, radius * 1.6f}, radius * 1.85f, 2, 150, 60, ink);
    }
}

void PaintRobot(Painter& painter, const RobotSnapshot& robot, const Palette& palette) {
    const Painter::Scope scope(painter);
    const float radius = RadiusOf(robot.model);
    const Color light = ToColor(robot.light);
    const float lit = Brightness(light);
    // Scaled until its strongest channel is 1, so that a dim light keeps its colour: (0.1, 0.05,
    // 0) has lit 0.1 and hue (1, 0.5, 0). The root then takes the shell about 0.32 of the way
    // there, not 0.1. At lit 0 the division is skipped, and the shell stays unlit.
    const Color hue = lit > 0 ? (light * (1 / lit)).WithAlpha(1) : light;
    const Color shell = Engine::Lerp(UnlitShellOf(robot.model, palette), hue, std::sqrt(lit));

    painter.Translate(PlaceOf(robot));
    if (robot.shaking) {
        // Two frames to the right, two to the left. It comes before any turning, so the shake runs
        // sideways on the floor whatever the robot's facing.
        painter.Translate({Engine::Time::FrameCount() % 4 < 2 ? 4 : -4, 0});
    }
    painter.Fade(robot.on ? 1 : 0.35f);
    painter.DrawGlow({}, radius * 2.4f, hue.WithAlpha(0.55f * lit));
    painter.DrawCircle({}, radius, {.color = shell, .bottomColor = Engine::Lerp(shell, palette.night, 0.3f)});
    painter.DrawGlow(Vec2(-0.3f, 0.35f) * radius, radius * 0.55f, Engine::kWhite.WithAlpha(0.55f));

    {
        // What is inside leans the way the robot is tilted.
        const Painter::Scope inside(painter);
        // The sine keeps the shift along each axis within 0.4 of the radius; a roll of 30 degrees
        // gives 0.2.
        painter.Translate(glm::sin(Vec2(robot.roll, robot.pitch) * Engine::kDegToRad) * radius * 0.4f);
        painter.Rotate(-robot.facing);
        if (robot.model == Model::JexoPlus && robot.picture) {
            PaintPicture(painter, robot, radius * kJexoPlusFaceSide, palette);
            PaintStuds(painter, radius, 1 - std::sqrt(lit), palette);
        } else if (robot.picture) {
            PaintPicture(painter, robot, radius * kMatrixSide, palette);
        } else {
            PaintMarkings(painter, robot.model, radius, 1 - std::sqrt(lit), palette);
        }
    }

    // The turn made above ended with its Scope, so it is made again, without the lean: the nose
    // and the aiming light stay at the shell's rim.
    painter.Rotate(-robot.facing);
    const Vec2 nose[] = {{0, radius + 9}, {-6, radius + 2}, {6, radius + 2}};
    painter.DrawPolygon(nose, palette.text.WithAlpha(0.7f));
    if (robot.aimLight > 0) {
        const Color aim = Color{0.25f, 0.5f, 1, robot.aimLight / 255.0f};
        painter.DrawGlow({0, -radius}, radius * 0.9f, aim);
        painter.DrawCircle({0, -radius * 0.9f}, 5, {.color = Engine::Lerp(aim, Engine::kWhite, 0.5f)});
    }
}

void PaintLabels(Painter& painter, const Bench& bench, const Palette& palette) {
    for (const FloorText& line : bench.Floor().Texts()) {
        // A status is amber even for the selected robot. Selection is told by address, so the
        // plan's pointers and Selected() must refer to the same snapshots.
        const Color color = line.isStatus                    ? palette.amber
                            : line.robot == bench.Selected() ? palette.text
                                                             : palette.quiet;
        painter.DrawText(line.text, line.box, kFloorTextStyle, color);
    }
}

}  // namespace

void PaintFloor(Painter& painter, const Bench& bench, const Palette& palette) {
    PaintGrid(painter, palette);
    const Painter::Scope scope(painter);
    painter.Clip(kFloor);

    const RobotSnapshot* selected = bench.Selected();
    // With none selected the floor stays an empty grid: the robots are not painted either.
    if (!selected) {
        return;
    }
    if (bench.Floor().ShowsCloseUp()) {
        PaintCloseUp(painter, bench, palette);
    }
    float age = 0;
    for (const Vec2& point : bench.Trail()) {
        // Grows along the trail: four points get alphas of 0.15, 0.3, 0.45 and 0.6. An empty trail
        // never reaches the division.
        age += 1.0f / static_cast<float>(bench.Trail().size());
        painter.DrawCircle(point, 3.5f, {.color = palette.cyan.WithAlpha(0.6f * age)});
    }
    for (const RobotSnapshot& robot : bench.Robots()) {
        PaintRobot(painter, robot, palette);
    }
    // After the loop, so that no robot covers a text, not even one painted later than the text's
    // own.
    PaintLabels(painter, bench, palette);
    painter.DrawCircle(PlaceOf(*selected), RadiusOf(selected->model) + kRingGap,
                       {.color = palette.text.WithAlpha(0.7f), .outline = 2});
}

}  // namespace Desktop
