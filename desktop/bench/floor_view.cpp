#include "desktop/bench/floor_view.h"

#include "desktop/bench/layout.h"

namespace Desktop {
namespace {

using namespace BenchLayout;
using Engine::Color;
using Engine::Painter;
using Simulation::LinkState;
using Simulation::Model;
using Simulation::RobotSnapshot;

constexpr float kCornerRadius = 24;
// The selected robot's matrix, shown large in a corner of the floor.
constexpr float kCloseUpSide = 116;
constexpr float kCloseUpInset = 14;
// The side of the square that a robot's lights fill, in robot radii; the Jexo Plus's face leaves room for its studs.
constexpr float kMatrixSide = 1.3f;
constexpr float kJexoPlusFaceSide = 1.05f;
// Between the selected robot and the ring round it.
constexpr float kRingGap = 14;

Color ToColor(Simulation::Rgb rgb) {
    return {rgb.red / 255.0f, rgb.green / 255.0f, rgb.blue / 255.0f};
}

float Brightness(Color color) {
    return std::max({color.r, color.g, color.b});
}

float RadiusOf(Model model) {
    return model == Model::Vune ? 0.82f * kRobotRadius : kRobotRadius;
}

// An unlit shell has a dull shade of the colour that the app pictures its model in; the classic one is white, with the
// yellow of its picture below.
Color UnlitShellOf(Model model, const Palette& palette) {
    if (model == Model::Classic) {
        return Engine::Lerp(palette.raised, palette.text, 0.75f);
    }
    const Color accents[] = {palette.cyan, palette.violet, palette.lime, palette.coral, palette.amber};
    return Engine::Lerp(palette.raised, accents[static_cast<size_t>(model)], model == Model::DwixPlus ? 0.8f : 0.6f);
}

std::string_view StatusOf(const RobotSnapshot& robot) {
    if (!robot.on) {
        return "off";
    }
    switch (robot.link) {
        case LinkState::Connecting:
            return "connecting";
        case LinkState::Updating:
            return "updating";
        case LinkState::Corrupt:
            return "corrupt";
        default:
            if (robot.asleep) {
                return "asleep";
            }
            return robot.firmwareIsBehind ? "old firmware" : "";
    }
}

void PaintGrid(Painter& painter, const Palette& palette) {
    constexpr int kSquares = 6;
    painter.DrawBox(kFloor, {.color = Engine::Lerp(palette.night, palette.card, 0.5f), .radius = kCornerRadius});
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
    const float pitch = side / (kRows + 1);
    if (robot.model == Model::JexoPlus) {
        painter.DrawCircle({}, side * kFaceToSide, {.color = palette.desk});
    } else {
        painter.DrawBox(Box::Around({}, Vec2(side)), {.color = palette.desk, .radius = pitch * 1.5f});
    }
    for (int index = 0; index < kRows * kRows; ++index) {
        const Color pixel = ToColor(robot.picture->at(static_cast<size_t>(index)));
        const Vec2 cell = Vec2(index % kRows, kRows - 1 - index / kRows) - (kRows - 1) / 2.0f;
        const float radius = robot.model == Model::Jexo || robot.model == Model::JexoPlus ? pitch / 2 : 0;
        painter.DrawBox(Box::Around(cell * pitch, Vec2(pitch * 0.9f)),
                        {.color = Brightness(pixel) > 0 ? pixel : palette.card.WithAlpha(0.7f), .radius = radius});
    }
}

// The line of a robot's name: below it, unless the wall is in the way, or above it.
Box LabelOf(const RobotSnapshot& robot, bool above = false) {
    const Vec2 size(152, 26);
    const Vec2 place = PlaceOf(robot);
    const float reach = kRobotRadius + 30;
    const bool fitsBelow = place.y - reach - 1.5f * size.y > kFloor.min.y;
    const float x = Engine::Clamp(place.x, kFloor.min.x + size.x / 2, kFloor.max.x - size.x / 2);
    return Box::Around({x, place.y + (fitsBelow != above ? -reach : reach)}, size);
}

float OverlapOf(const Box& a, const Box& b) {
    const Vec2 overlap = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), Vec2(0));
    return overlap.x * overlap.y;
}

// How much of the robots, their rings, names and statuses a box would cover, in square units.
float CoverOf(const Box& box, const Bench& bench) {
    float cover = 0;
    for (const RobotSnapshot& robot : bench.Robots()) {
        const Box label = LabelOf(robot);
        const Vec2 line(0, label.Size().y);
        cover += OverlapOf(box, Box::Around(PlaceOf(robot), Vec2(2 * kRobotRadius + 32))) +
                 OverlapOf(box, {label.min - line, label.max + line});
    }
    return cover;
}

void PaintCloseUp(Painter& painter, const Bench& bench, const Palette& palette) {
    const Painter::Scope scope(painter);
    painter.Translate(CloseUpPlace(bench).Center());
    PaintPicture(painter, *bench.Selected(), kCloseUpSide, palette);
}

// A five-pointed star, pointing up.
void PaintStar(Painter& painter, Vec2 center, float radius, Color color) {
    constexpr int kPoints = 5;
    constexpr float kInnerToOuter = 0.45f;
    std::vector<Vec2> corners;
    for (int corner = 0; corner < 2 * kPoints; ++corner) {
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
    const Color hue = lit > 0 ? (light * (1 / lit)).WithAlpha(1) : light;
    const Color shell = Engine::Lerp(UnlitShellOf(robot.model, palette), hue, std::sqrt(lit));

    painter.Translate(PlaceOf(robot));
    if (robot.shaking) {
        painter.Translate({Engine::Time::FrameCount() % 4 < 2 ? 4 : -4, 0});
    }
    painter.Fade(robot.on ? 1 : 0.35f);
    painter.DrawGlow({}, radius * 2.4f, hue.WithAlpha(0.55f * lit));
    painter.DrawCircle({}, radius, {.color = shell, .bottomColor = Engine::Lerp(shell, palette.night, 0.3f)});
    painter.DrawGlow(Vec2(-0.3f, 0.35f) * radius, radius * 0.55f, Engine::kWhite.WithAlpha(0.55f));

    {
        // What is inside leans the way the robot is tilted.
        const Painter::Scope inside(painter);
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

    painter.Rotate(-robot.facing);
    const Vec2 nose[] = {{0, radius + 9}, {-6, radius + 2}, {6, radius + 2}};
    painter.DrawPolygon(nose, palette.text.WithAlpha(0.7f));
    if (robot.aimLight > 0) {
        const Color aim = Color{0.25f, 0.5f, 1, robot.aimLight / 255.0f};
        painter.DrawGlow({0, -radius}, radius * 0.9f, aim);
        painter.DrawCircle({0, -radius * 0.9f}, 5, {.color = Engine::Lerp(aim, Engine::kWhite, 0.5f)});
    }
}

const Engine::TextStyle kLabelStyle{.size = 22, .weight = Engine::FontWeight::Medium};

// A robot's name on the side that LabelOf gives, and beyond it, away from the robot, its status.
std::vector<FloorText> LinesBeside(const RobotSnapshot& robot, bool otherSide) {
    const Box name = LabelOf(robot, otherSide);
    const Vec2 nextLine(0, name.Size().y * Engine::Sign(name.min.y - PlaceOf(robot).y));
    std::vector<FloorText> lines;
    const auto add = [&](std::string_view text, const Box& box, bool isStatus) {
        if (!text.empty()) {
            const Vec2 size(Engine::MeasureText(text, kLabelStyle).x, kLabelStyle.size);
            lines.push_back({&robot, std::string(text), box, Box::Around(box.Center(), size), isStatus});
        }
    };
    add(robot.name, name, false);
    add(StatusOf(robot), {name.min + nextLine, name.max + nextLine}, true);
    return lines;
}

// What a line keeps clear of the others' letters and bodies.
const Vec2 kLabelGap(4, 1);

bool Covers(const FloorBody& body, const Box& box) {
    if (!body.isRound) {
        return OverlapOf(body.box, box) > 0;
    }
    const Vec2 center = body.box.Center();
    return glm::distance(center, glm::clamp(center, box.min, box.max)) < body.box.Size().x / 2;
}

void PaintLabels(Painter& painter, const Bench& bench, const Palette& palette) {
    for (const FloorText& line : FloorTexts(bench)) {
        const Color color = line.isStatus                    ? palette.amber
                            : line.robot == bench.Selected() ? palette.text
                                                             : palette.quiet;
        painter.DrawText(line.text, line.box, kLabelStyle, color);
    }
}

}  // namespace

std::vector<FloorBody> FloorBodies(const Bench& bench) {
    std::vector<FloorBody> bodies;
    const RobotSnapshot* selected = bench.Selected();
    for (const RobotSnapshot& robot : bench.Robots()) {
        const float reach = RadiusOf(robot.model) + (&robot == selected ? kRingGap : 0);
        bodies.push_back({&robot, Box::Around(PlaceOf(robot), Vec2(2 * reach)), true});
    }
    if (selected && selected->picture && *selected->picture != Simulation::Picture()) {
        bodies.push_back({nullptr, CloseUpPlace(bench)});
    }
    return bodies;
}

// The selected robot's name goes first, then the others' in turn. Each goes below its robot, or above it where that is
// in the way, and is left out where neither side is free.
std::vector<FloorText> FloorTexts(const Bench& bench) {
    const RobotSnapshot* selected = bench.Selected();
    if (!selected) {
        return {};
    }
    std::vector<const RobotSnapshot*> order{selected};
    for (const RobotSnapshot& robot : bench.Robots()) {
        if (&robot != selected) {
            order.push_back(&robot);
        }
    }
    const std::vector<FloorBody> bodies = FloorBodies(bench);
    std::vector<FloorText> placed;
    for (const RobotSnapshot* robot : order) {
        const auto isFree = [&](const FloorText& line) {
            const Box room{line.letters.min - kLabelGap, line.letters.max + kLabelGap};
            return kFloor.Contains(line.letters.min) && kFloor.Contains(line.letters.max) &&
                   std::ranges::none_of(bodies,
                                        [&](auto& body) { return body.robot != robot && Covers(body, room); }) &&
                   std::ranges::none_of(placed, [&](auto& other) { return OverlapOf(room, other.letters) > 0; });
        };
        for (const bool otherSide : {false, true}) {
            if (const auto lines = LinesBeside(*robot, otherSide); std::ranges::all_of(lines, isFree)) {
                placed.insert(placed.end(), lines.begin(), lines.end());
                break;
            }
        }
    }
    return placed;
}

Box CloseUpPlace(const Bench& bench) {
    const Vec2 inwards[] = {{1, -1}, {-1, -1}, {1, 1}, {-1, 1}};
    const auto placeIn = [](Vec2 inward) {
        const Vec2 corner = kFloor.Center() - inward * kFloor.Size() / 2.0f;
        return Box::Around(corner + inward * (kCloseUpInset + kCloseUpSide / 2), Vec2(kCloseUpSide));
    };
    return placeIn(
        *std::ranges::min_element(inwards, {}, [&](Vec2 inward) { return CoverOf(placeIn(inward), bench); }));
}

void PaintFloor(Painter& painter, const Bench& bench, const Palette& palette) {
    PaintGrid(painter, palette);
    const Painter::Scope scope(painter);
    painter.Clip(kFloor);

    const RobotSnapshot* selected = bench.Selected();
    if (!selected) {
        return;
    }
    if (selected->picture && *selected->picture != Simulation::Picture()) {
        PaintCloseUp(painter, bench, palette);
    }
    float age = 0;
    for (const Vec2& point : bench.Trail()) {
        age += 1.0f / static_cast<float>(bench.Trail().size());
        painter.DrawCircle(point, 3.5f, {.color = palette.cyan.WithAlpha(0.6f * age)});
    }
    for (const RobotSnapshot& robot : bench.Robots()) {
        PaintRobot(painter, robot, palette);
    }
    PaintLabels(painter, bench, palette);
    painter.DrawCircle(PlaceOf(*selected), RadiusOf(selected->model) + kRingGap,
                       {.color = palette.text.WithAlpha(0.7f), .outline = 2});
}

}  // namespace Desktop
