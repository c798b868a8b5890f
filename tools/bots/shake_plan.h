#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {
class Object;
}

namespace Tools::Shake {

// A piece of a level as a player sees it: where it is drawn, how big, and in what colour.
struct Piece {
    enum class Kind { Wall, Zap, Goal, Coin, Arrow, Ink, Magnet, Arm, Ball };

    Kind kind;
    Engine::Color color;
    Engine::Vec2 centre;
    // Along a bar or an arm, and the way that an arrow points.
    Engine::Vec2 axis{1, 0};
    float halfLength = 0;
    float radius = 0;
    // What an arm turns about.
    Engine::Vec2 hub;
};

// The level on the screen now, and the player's ball on it.
struct View {
    std::vector<Piece> pieces;
    Engine::Vec2 ball;
    float ballRadius = 0.34f;
    Engine::Color ballColor;
    // The magnet that holds the ball, which lets it go before it catches it again; -1 for none.
    int heldBy = -1;
    // Bounces left that keep three stars, and the seconds left.
    int bounceBudget = 0;
    float seconds = 14;
    int bouncesSoFar = 0;

    // What is drawn of the level that is loaded.
    static View Look(const Engine::Object& playerBall, int bounceBudget, float seconds);
};

// Where a ball meets a piece within the next moment, by the way it is going; the piece's index, or -1.
int NextContact(const View& view, Engine::Vec2 place, Engine::Vec2 velocity, Engine::Color color, float seconds);

// Whether the ball of that colour would rather be the other colour on meeting the piece: always to keep off a zap or
// to take a flag, and by choice to slip past a wall, an arrow or a magnet, or to be stopped or turned by one.
enum class Swap { Never, Choice, Always };
Swap SwapAt(const Piece& piece, Engine::Color color);

// A shot: the heading to launch at, in degrees clockwise from up, and for each choice of a swap in turn whether to take
// it (bit 0 the first).
struct Plan {
    float heading = 0;
    unsigned swaps = 0;
    // Ten for each star the shot is expected to earn; less for a shot that ends on a magnet.
    int value = 0;
    float width = 0;
};

// The shots that look best from the ball's place, best first: for each, the middle of a span of headings that all look
// as good, widest first.
std::vector<Plan> Think(const View& view);

}  // namespace Tools::Shake
