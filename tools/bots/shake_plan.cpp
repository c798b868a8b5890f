/*
 * Works out the best launches by simulating them. The level on the screen is copied into a list of
 * plain pieces, and a shot is followed through that copy in small time steps for each heading and
 * each pattern of colour swaps. Results are scored, and neighbouring headings that score alike
 * merge into one plan with a width. A shot that ends on a magnet is scored by searching again from
 * there, so scoring and searching call each other down to a fixed depth. The rule for when a swap
 * is worth making is shared by the simulated flight and the look ahead along a ball's real path.
 */
#include "tools/bots/shake_plan.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/core/text.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "games/shake/colors.h"
#include "games/shake/pieces.h"

namespace Tools::Shake {
namespace {

using Engine::Color;
using Engine::Vec2;
using Kind = Piece::Kind;

// What a player learns of the game by playing it: how fast a ball goes, how soon a second shake counts, how close two
// bounces may come and still count twice, and how long an arm takes to turn.
constexpr float kSpeed = 5;
// At five units a second a ball covers 1.7 units in this time, so two contacts nearer than that
// along the path cannot both have a swap.
constexpr float kShakeGapSeconds = 0.34f;
// Slightly more than four steps of the simulation, so a bounce up to four steps after a counted
// one is not counted again.
constexpr float kBounceGapSeconds = 0.034f;
constexpr float kArmTurnSeconds = 0.33f;
// A ball at full speed moves about 0.042 units in a step, far less than its usual radius of 0.34,
// so it does not jump over a thin wall between two steps.
constexpr float kStepSeconds = 1.0f / 120;
// Three choices make eight swap patterns, 0 to 7, and one more would double the search.
constexpr int kMostChoices = 3;
constexpr int kMostShots = 3;
// Degrees of aim over which a shot has to hold to be safe.
constexpr float kSafeWidth = 2;
// What the screen shows of a level.
constexpr float kLeft = -4.5f, kRight = 4.5f, kBottom = -8, kTop = 6;

// How the game knows a piece by its tag, in the order that it asks.
struct TagRule {
    // In lower case, because the tag is lowered before the two are compared.
    std::string_view word;
    // True when the tag must equal the word; otherwise it is enough that the tag contains it.
    bool whole;
    Kind kind;
};
// The first rule that fits wins, so the order matters: a tag that held both "zap" and "wall" would
// make a zap.
constexpr std::array kTagRules = {
    TagRule{"coin", true, Kind::Coin},  TagRule{"arrow", true, Kind::Arrow},    TagRule{"zap", false, Kind::Zap},
    TagRule{"goal", false, Kind::Goal}, TagRule{"ink", false, Kind::Ink},       TagRule{"magnet", false, Kind::Magnet},
    TagRule{"wall", false, Kind::Wall}, TagRule{"turnstyle", false, Kind::Arm}, TagRule{"ball", false, Kind::Ball},
};

bool IsWhite(Color color) {
    return color.r + color.g + color.b > 2.7f;
}

// Whatever is not white counts as dark and turns white, so a swap always ends on one of these two
// colours.
Color Other(Color color) {
    return IsWhite(color) ? shakedown::kGunmetal : Engine::kWhite;
}

// The nearest point on the bar's middle line, held between its ends. With a half length of 0 it is
// the centre, and the bar acts as a disc.
Vec2 ClosestOnBar(const Piece& piece, Vec2 place) {
    const float along = Engine::Clamp(glm::dot(place - piece.centre, piece.axis), -piece.halfLength, piece.halfLength);
    return piece.centre + piece.axis * along;
}

bool IsBar(Kind kind) {
    return kind == Kind::Wall || kind == Kind::Zap || kind == Kind::Arm;
}

// How far a ball's centre is from the piece's edge; below the ball's radius they touch.
float Gap(const Piece& piece, Vec2 place) {
    // Negative once the place is inside the piece.
    return glm::distance(place, IsBar(piece.kind) ? ClosestOnBar(piece, place) : piece.centre) - piece.radius;
}

bool Touches(const Piece& piece, Vec2 place, float radius) {
    // A ball is in a trigger once the two overlap, but a player judges a flag or a coin by the ball's middle.
    const bool byMiddle = !IsBar(piece.kind) && piece.kind != Kind::Ball;
    return Gap(piece, place) < (byMiddle ? 0 : radius);
}

// The normal must have length 1. A velocity of (3, -4) on a floor with normal (0, 1) becomes (3,
// 4).
Vec2 Reflected(Vec2 velocity, Vec2 normal) {
    return velocity - 2 * glm::dot(velocity, normal) * normal;
}

// Half the width of its picture, or of its child's that is called Picture.
float DrawnRadius(const Engine::Object& object) {
    const auto* sprite = object.Get<Engine::SpriteRenderer>();
    if (!sprite) {
        for (const auto& child : object.Children()) {
            // The loop runs on after a match, so the last child with that name decides.
            sprite = child->Name() == "Picture" ? child->Get<Engine::SpriteRenderer>() : sprite;
        }
    }
    return sprite ? sprite->Size().x * object.Scale().x / 2 : 0.5f;
}

// Gives nothing for an object whose tag fits no rule, which keeps scenery out of the view.
std::optional<Piece> PieceOf(const Engine::Object& object) {
    const std::string tag = Engine::ToLower(object.Tag());
    Piece piece{.kind = Kind::Wall,
                .color = shakedown::ColorOf(object),
                .centre = object.Position2D(),
                .axis = Vec2(object.Right())};
    const auto rule = std::ranges::find_if(kTagRules, [&](const TagRule& rule) {
        return rule.whole ? tag == rule.word : Engine::Contains(tag, rule.word);
    });
    if (rule == kTagRules.end()) {
        return std::nullopt;
    }
    piece.kind = rule->kind;
    if (piece.kind == Kind::Ball) {
        // The ball's scale is taken as its radius, not its width, just as for the player's own
        // ball in Look.
        piece.radius = object.Scale().x;
        return piece;
    }
    if (piece.kind == Kind::Arm) {
        piece.hub = object.Parent()->Position2D();
    }
    if (IsBar(piece.kind)) {
        const auto shapes = object.GetAllInChildren<Engine::ShapeRenderer>();
        // Only the first shape found is measured; a bar without one is taken as one unit square.
        const Vec2 size = shapes.empty() ? Vec2(1) : shapes.front()->Size() * Vec2(object.Scale());
        // A bar is treated as a line with round ends. A picture of 4 by 1 gives a radius of 0.5
        // and a half length of 1.5, so the ends still reach 2 from the centre.
        piece.radius = size.y / 2;
        piece.halfLength = std::max(size.x / 2 - piece.radius, 0.0f);
    } else {
        piece.radius = DrawnRadius(object);
    }
    return piece;
}

// The mind's eye: a shot followed from the launch to where it ends, with a straight flight between contacts.
class Flight {
public:
    // Home needs every ball in a goal, not just the player's. Lost also covers a flight that runs
    // out of time, since it is the value that a result starts with.
    enum class End { Home, Magnet, Lost };

    struct Result {
        End end = End::Lost;
        int magnet = -1;
        Color color;
        Vec2 place;
        // One bit for each coin taken, at the coin's index among the pieces.
        int coins = 0;
        int bounces = 0;
        int choices = 0;
        // The pieces as the shot leaves them, once it has turned an arm.
        std::vector<Piece> pieces;
    };

    // The pieces are copied because the flight turns arms and moves balls. The view itself is only
    // referred to, so it must outlive the flight.
    Flight(const View& view, float heading, unsigned swaps) : _view(view), _pieces(view.pieces), _swaps(swaps) {
        _ball = {view.ball, Engine::DirectionOf(heading) * kSpeed, view.ballColor};
        _touching.assign(_pieces.size(), false);
        _armTimers.assign(_pieces.size(), 0);
        for (std::size_t i = 0; i < _pieces.size(); ++i) {
            if (_pieces[i].kind == Kind::Ball) {
                _others.push_back({_pieces[i].centre, {}, _pieces[i].color, i});
            }
        }
        // The magnet that holds the ball counts as already touched, or it would catch the ball
        // again on the first step. With no magnet, -1 becomes slot 0, which is set to the false
        // that it already has.
        _touching[static_cast<std::size_t>(std::max(view.heldBy, 0))] = view.heldBy >= 0;
    }

    Result Run() {
        // Bounces carry over from earlier shots of the same try, as the budget is for all of them
        // together.
        _result.bounces = _view.bouncesSoFar;
        for (float seconds = 0; seconds < _view.seconds; seconds += kStepSeconds) {
            _now = seconds;
            if (const auto end = Step()) {
                _result.end = *end;
                break;
            }
        }
        _result.color = _ball.color;
        _result.place = _ball.place;
        if (_turned) {
            _result.pieces = _pieces;
        }
        return _result;
    }

private:
    // Serves both the player's ball and the balls it can knock. The last two fields matter only
    // for the others; the player's ball uses _ballHome instead.
    struct Mover {
        Vec2 place;
        Vec2 velocity;
        Color color;
        std::size_t piece = 0;
        bool home = false;
    };

    // Moves everything by one step and then settles contacts in the order of the pieces, so a
    // colour changed at one piece already holds for the next. Returns an end only when the flight
    // is over.
    std::optional<End> Step() {
        _ball.place += _ball.velocity * kStepSeconds;
        for (Mover& other : _others) {
            if (!other.home) {
                other.place += other.velocity * kStepSeconds;
                _pieces[other.piece].centre = other.place;
            }
        }
        for (float& timer : _armTimers) {
            timer = std::max(timer - kStepSeconds, 0.0f);
        }
        const float radius = _view.ballRadius;
        // The player's ball is lost only when it is wholly out of sight: with a radius of 0.34,
        // beyond 4.84 on the right.
        if (_ball.place.x < kLeft - radius || _ball.place.x > kRight + radius || _ball.place.y < kBottom - radius ||
            _ball.place.y > kTop + radius) {
            return End::Lost;
        }
        for (std::size_t i = 0; i < _pieces.size(); ++i) {
            const Piece& piece = _pieces[i];
            // Other balls are dealt with in MoveOther, a coin is taken once, and an arm lets the
            // ball through while it turns.
            if (piece.kind == Kind::Ball || (piece.kind == Kind::Coin && (_result.coins >> i & 1)) ||
                _armTimers[i] > 0) {
                continue;
            }
            const bool touches = Touches(piece, _ball.place, radius);
            // True only on the first step of a contact, so that a wall or an arrow acts once
            // however many steps the ball overlaps it.
            const bool enters = touches && !_touching[i];
            _touching[i] = touches;
            if (!touches) {
                continue;
            }
            if (enters) {
                // Has to come before Meet, which judges the contact by the colour that the ball
                // has after the swap.
                Decide(piece);
            }
            if (const auto end = Meet(i, enters)) {
                return end;
            }
        }
        for (Mover& other : _others) {
            if (!other.home && !MoveOther(other)) {
                return End::Lost;
            }
        }
        // True when there are no other balls, so the player's ball then ends the flight by itself.
        const bool allHome = std::ranges::all_of(_others, &Mover::home);
        return _ballHome && allHome ? std::optional(End::Home) : std::nullopt;
    }

    void Decide(const Piece& piece) {
        const Swap swap = SwapAt(piece, _ball.color);
        if (swap == Swap::Never) {
            return;
        }
        // Bit n of the pattern answers the nth choice met: pattern 5 swaps at the first and third
        // and not at the second. Forced swaps use up no bit, and choices past the third are
        // declined.
        const bool wanted = swap == Swap::Always || (_result.choices < kMostChoices && (_swaps >> _result.choices & 1));
        if (swap == Swap::Choice) {
            ++_result.choices;
        }
        // The last shake starts at 0, so no swap is possible in the first 0.34 seconds of a
        // flight. A choice refused here has still used its bit.
        if (wanted && _now - _lastShake >= kShakeGapSeconds) {
            _ball.color = Other(_ball.color);
            _lastShake = _now;
        }
    }

    std::optional<End> Meet(std::size_t index, bool enters) {
        const Piece& piece = _pieces[index];
        const bool interacts = shakedown::ColorsInteract(piece.color, _ball.color);
        switch (piece.kind) {
            case Kind::Wall:
                if (interacts && enters) {
                    Bounce(piece, _ball);
                }
                return std::nullopt;
            case Kind::Arm:
                if (interacts && enters) {
                    Bounce(piece, _ball);
                    TurnArm(index);
                }
                return std::nullopt;
            // Needs no fresh contact: a ball that changes colour while it is over a zap is lost as
            // well.
            case Kind::Zap:
                return interacts ? std::optional(End::Lost) : std::nullopt;
            case Kind::Goal:
                // Stays true once set, so the player's ball may fly on while a knocked ball is
                // still on its way to a goal.
                _ballHome = _ballHome || shakedown::ColorsMatch(piece.color, _ball.color);
                return std::nullopt;
            case Kind::Coin:
                _result.coins |= interacts ? 1 << index : 0;
                return std::nullopt;
            case Kind::Arrow:
                if (interacts && enters) {
                    const Vec2 up = Engine::Rotated(piece.axis, 90);
                    // Puts the ball on the arrow's middle line before sending it off. At an arrow
                    // at (0, 0) that points along (1, 0), a ball at (-0.2, 0.3) goes to (-0.2, 0)
                    // and leaves at (5, 0).
                    _ball.place -= glm::dot(_ball.place - piece.centre, up) * up;
                    _ball.velocity = piece.axis * kSpeed;
                }
                return std::nullopt;
            case Kind::Ink:
                if (enters) {
                    // Sets the colour outright and is no shake, so it does not delay the next
                    // swap.
                    _ball.color = IsWhite(piece.color) ? Engine::kWhite : shakedown::kGunmetal;
                }
                return std::nullopt;
            case Kind::Magnet:
                if (interacts && enters) {
                    _result.magnet = static_cast<int>(index);
                    // The next shot is launched from the middle of the magnet, wherever the ball
                    // touched it.
                    _ball.place = piece.centre;
                    return End::Magnet;
                }
                return std::nullopt;
            case Kind::Ball:
                return std::nullopt;
        }
        return std::nullopt;
    }

    void Bounce(const Piece& piece, Mover& mover) {
        const Vec2 normal = Engine::Normalized(mover.place - ClosestOnBar(piece, mover.place));
        // Turns back only a ball that is heading into the bar. One that is already leaving but
        // still overlaps keeps its way instead of being flipped back in.
        if (glm::dot(mover.velocity, normal) < 0) {
            mover.velocity = Reflected(mover.velocity, normal);
        }
        CountBounce();
    }

    void CountBounce() {
        if (_now - _lastBounce > kBounceGapSeconds) {
            ++_result.bounces;
            _lastBounce = _now;
        }
    }

    // A quarter turn the way that the ball pushes the arm round its hub; it lets the ball by as it turns.
    void TurnArm(std::size_t index) {
        Piece& arm = _pieces[index];
        const Vec2 contact = ClosestOnBar(arm, _ball.place);
        const Vec2 lever = contact - arm.hub;
        const Vec2 push = Engine::Normalized(contact - _ball.place);
        // The sign says which way the push turns the arm. With a lever of (1, 0) and a push of (0,
        // 1) it is 1, a turn of +90; a push straight along the lever gives 0 and leaves the arm as
        // it is.
        const float turn = lever.x * push.y - lever.y * push.x;
        if (turn != 0) {
            const float degrees = turn > 0 ? 90.0f : -90.0f;
            // The arm takes its new place at once, and the timer then keeps the player's ball from
            // meeting it until the turn would be over.
            arm.centre = arm.hub + Engine::Rotated(arm.centre - arm.hub, degrees);
            arm.axis = Engine::Rotated(arm.axis, degrees);
            _armTimers[index] = kArmTurnSeconds;
            _turned = true;
        }
    }

    // False when that ball is lost.
    bool MoveOther(Mover& other) {
        const Piece& self = _pieces[other.piece];
        const float between = glm::distance(other.place, _ball.place);
        if (between < self.radius + _view.ballRadius) {
            const Vec2 normal = Engine::Normalized(other.place - _ball.place);
            // Only the speed along the line between the centres passes over, as between equal
            // weights. A ball at (5, 0) that meets a resting one along (0.6, 0.8) closes at 3,
            // gives it (1.8, 2.4) and keeps (3.2, -2.4).
            const float closing = glm::dot(_ball.velocity - other.velocity, normal);
            if (closing > 0) {
                _ball.velocity -= closing * normal;
                other.velocity += closing * normal;
            }
        }
        // A ball that has not been knocked meets nothing, so the pieces need not be searched.
        if (other.velocity == Vec2(0)) {
            return true;
        }
        for (std::size_t i = 0; i < _pieces.size(); ++i) {
            const Piece& piece = _pieces[i];
            if (i == other.piece || !shakedown::ColorsInteract(piece.color, other.color) ||
                !Touches(piece, other.place, self.radius)) {
                continue;
            }
            if (piece.kind == Kind::Wall) {
                Bounce(piece, other);
            } else if (piece.kind == Kind::Zap) {
                return false;
            } else if (piece.kind == Kind::Goal && shakedown::ColorsMatch(piece.color, other.color)) {
                other.home = true;
                // Parks the ball far outside the level, so that the pieces handed on to a next
                // shot do not have it in the way.
                _pieces[other.piece].centre = {1000, 1000};
            }
        }
        // Stricter than for the player's ball: a knocked one is lost as soon as its centre leaves
        // the screen.
        return other.place.x > kLeft && other.place.x < kRight && other.place.y > kBottom && other.place.y < kTop;
    }

    const View& _view;
    std::vector<Piece> _pieces;
    unsigned _swaps;
    Mover _ball;
    std::vector<Mover> _others;
    std::vector<bool> _touching;
    std::vector<float> _armTimers;
    Result _result;
    bool _ballHome = false;
    bool _turned = false;
    float _now = 0;
    float _lastShake = 0;
    // Before the start of the flight, so that a bounce on the very first step counts.
    float _lastBounce = -1;
};

// Coins at indices 2 and 5 give 4 + 32 = 36. A level without coins gives 0, which any shot
// satisfies.
int AllCoins(const View& view) {
    int coins = 0;
    for (std::size_t i = 0; i < view.pieces.size(); ++i) {
        coins |= view.pieces[i].kind == Kind::Coin ? 1 << i : 0;
    }
    return coins;
}

class Thinker {
public:
    explicit Thinker(const View& view) : _view(view), _allCoins(AllCoins(view)) {}

    // At half a degree this is 720 headings for each of eight patterns, 5760 flights; at the two
    // degrees used from a magnet it is 1440.
    std::vector<Plan> Shots(const View& from, float step, int shot) {
        std::vector<Plan> plans;
        for (unsigned swaps = 0; swaps < 1U << kMostChoices; ++swaps) {
            std::vector<std::pair<float, int>> values;
            // Whether some heading met enough choices to reach the pattern's highest bit. Pattern
            // 4 needs three choices: after two, 4 < 4 fails, and its flights repeat those of
            // pattern 0. Pattern 0 always passes.
            bool matters = false;
            for (float heading = 0; heading < 360; heading += step) {
                const auto result = Flight(from, heading, swaps).Run();
                // A choice that never came up gives the flight of the plan without it.
                matters = matters || swaps < 1U << result.choices;
                values.emplace_back(heading, Value(result, shot));
            }
            if (matters) {
                AddSpans(values, step, swaps, plans);
            }
        }
        // A shot that a slip of the hand spoils is worth less.
        const auto worth = [](const Plan& plan) {
            // A 30-point shot only half a degree wide is worth 7.5 and ranks below a 10-point one
            // of two degrees. The plan keeps its full value; only the order changes.
            return static_cast<float>(plan.value) * std::min(plan.width / kSafeWidth, 1.0f);
        };
        std::ranges::sort(plans, [&](const Plan& a, const Plan& b) {
            return std::pair(worth(a), a.width) > std::pair(worth(b), b.width);
        });
        return plans;
    }

private:
    int Value(const Flight::Result& result, int shot) {
        const bool coins = (result.coins & _allCoins) == _allCoins;
        if (result.end == Flight::End::Home) {
            // 30 with all coins inside the bounce budget, 20 with all coins but too many bounces,
            // 10 without all coins.
            return 10 * (coins ? (result.bounces <= _view.bounceBudget ? 3 : 2) : 1);
        }
        // Shots are numbered from 0, so a magnet reached by the third is worth nothing. This is
        // what ends the recursion.
        if (result.end == Flight::End::Lost || shot + 1 >= kMostShots) {
            return 0;
        }
        // Many headings reach the same magnet in the same state, and the costly search from there
        // is then done once.
        const auto key = std::tuple(result.magnet, IsWhite(result.color), result.coins, result.bounces);
        if (const auto known = _magnets.find(key); known != _magnets.end()) {
            return known->second;
        }
        View next = _view;
        if (!result.pieces.empty()) {
            next.pieces = result.pieces;
        }
        next.ball = result.place;
        next.ballColor = result.color;
        next.heldBy = result.magnet;
        next.bouncesSoFar = result.bounces;
        for (std::size_t i = 0; i < next.pieces.size(); ++i) {
            if (result.coins >> i & 1) {
                next.pieces[i].centre = {1000, 1000};
            }
        }
        const auto plans = Shots(next, 2, shot + 1);
        // A shot from a magnet is worth a little less than the same stars at once.
        const int value = plans.empty() ? 0 : std::max(plans.front().value - 1, 0);
        // Stored only after the search is done, so a shot that comes back to the same state
        // meanwhile searches again, until the limit on shots stops it.
        _magnets[key] = value;
        return value;
    }

    // Merges runs of neighbouring headings of equal value and drops those worth 0. At a step of
    // 0.5, headings 10, 10.5 and 11 give a plan at 10.5 with a width of 1.5.
    static void AddSpans(const std::vector<std::pair<float, int>>& values, float step, unsigned swaps,
                         std::vector<Plan>& plans) {
        const std::size_t count = values.size();
        for (std::size_t start = 0; start < count;) {
            std::size_t end = start;
            while (end + 1 < count && values[end + 1].second == values[start].second) {
                ++end;
            }
            if (values[start].second > 0) {
                const float width = static_cast<float>(end - start + 1) * step;
                const float middle = (values[start].first + values[end].first) / 2;
                plans.push_back({.heading = middle, .swaps = swaps, .value = values[start].second, .width = width});
            }
            start = end + 1;
        }
    }

    const View& _view;
    int _allCoins;
    std::map<std::tuple<int, bool, int, int>, int> _magnets;
};

}  // namespace

View View::Look(const Engine::Object& playerBall, int bounceBudget, float seconds) {
    View view{.ball = playerBall.Position2D(),
              .ballRadius = playerBall.Scale().x,
              .ballColor = shakedown::ColorOf(playerBall),
              .bounceBudget = bounceBudget,
              .seconds = seconds};
    for (const Engine::Object* object : Engine::World::Current().ActiveObjects()) {
        if (object == &playerBall) {
            continue;
        }
        if (auto piece = PieceOf(*object)) {
            view.pieces.push_back(*piece);
        }
    }
    // Done once the list is complete, because the magnet is remembered by its index. The ball
    // counts as held when its middle is over the magnet.
    for (std::size_t i = 0; i < view.pieces.size(); ++i) {
        if (view.pieces[i].kind == Kind::Magnet && Touches(view.pieces[i], view.ball, view.ballRadius)) {
            view.heldBy = static_cast<int>(i);
        }
    }
    return view;
}

Swap SwapAt(const Piece& piece, Color color) {
    const bool now = shakedown::ColorsInteract(piece.color, color);
    const bool swapped = shakedown::ColorsInteract(piece.color, Other(color));
    switch (piece.kind) {
        case Kind::Zap:
            // Swaps only if that helps: a zap that acts on both colours is no reason to shake.
            return now && !swapped ? Swap::Always : Swap::Never;
        case Kind::Goal:
            return !shakedown::ColorsMatch(piece.color, color) && shakedown::ColorsMatch(piece.color, Other(color))
                       ? Swap::Always
                       : Swap::Never;
        case Kind::Wall:
        case Kind::Arrow:
        case Kind::Magnet:
            // A choice arises only if the two colours fare differently; otherwise it would use up
            // a bit of the pattern for nothing.
            return now != swapped ? Swap::Choice : Swap::Never;
        default:
            return Swap::Never;
    }
}

// Tries the straight path step by step, so the soonest contact wins, and the lower index if two
// fall in the same step. Pieces that the ball already touches, or where a swap changes nothing,
// are passed over.
int NextContact(const View& view, Vec2 place, Vec2 velocity, Color color, float seconds) {
    for (float ahead = kStepSeconds; ahead <= seconds; ahead += kStepSeconds) {
        for (std::size_t i = 0; i < view.pieces.size(); ++i) {
            const Piece& piece = view.pieces[i];
            if (SwapAt(piece, color) != Swap::Never && !Touches(piece, place, view.ballRadius) &&
                Touches(piece, place + velocity * ahead, view.ballRadius)) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

// Empty when no heading scores, so a caller must be ready for no plan at all.
std::vector<Plan> Think(const View& view) {
    return Thinker(view).Shots(view, 0.5f, 0);
}

}  // namespace Tools::Shake
