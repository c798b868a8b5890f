#include "tools/driver/layout.h"

#include <fmt/format.h>

#include "desktop/bench/bench.h"
#include "desktop/bench/layout.h"
#include "engine/core/text.h"
#include "engine/render/boxes.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_query.h"
#include "engine/ui/shapes.h"
#include "tools/driver/sight.h"

namespace Tools::Layout {
namespace {

using Engine::Box;
using Engine::Vec2;

// What two boxes may share, or a text may reach beyond its own, before a person would see it.
constexpr float kSlackUnits = 1;

// A control or panel that takes up so much of the screen is a backdrop or a place to play, which texts are meant to
// lie over.
constexpr float kLargestBodyShare = 0.4f;

// Fainter than this, a text or control is still fading in or out.
constexpr float kLeastSettledAlpha = 0.99f;

// A panel fainter than this is a shade, such as a vignette, that is there to lie under texts.
constexpr float kLeastBodyAlpha = 0.85f;

bool Overlap(const Box& a, const Box& b) {
    const Vec2 shared = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return shared.x > kSlackUnits && shared.y > kSlackUnits;
}

struct Thing {
    std::string name;
    Box box;

    // On the phone, the object; on the bench, the robot.
    const void* owner = nullptr;
    const Engine::Object* object = nullptr;

    // A panel or picture that a text is meant to lie on, if it lies wholly on it.
    bool isGround = false;

    // Of what is round, the circle in its box.
    bool isRound = false;

    // Where it comes in the drawing; and for a text, the opaque card that it is drawn on, if any, which hides what was
    // drawn before it.
    size_t order = 0;
    std::optional<Box> card;
    size_t cardOrder = 0;
};

bool Touch(const Thing& a, const Thing& b) {
    if (!a.isRound && !b.isRound) {
        return Overlap(a.box, b.box);
    }
    const Thing& round = a.isRound ? a : b;
    const Box& box = a.isRound ? b.box : a.box;
    const Vec2 center = round.box.Center();
    return glm::distance(center, glm::clamp(center, box.min, box.max)) < round.box.Size().x / 2 - kSlackUnits;
}

// Where the front one's card hides the back one, they do not meet.
bool Meet(const Thing& a, const Thing& b) {
    if (!Touch(a, b)) {
        return false;
    }
    const Box shared = Engine::Intersection(a.box, b.box);
    const auto hides = [&](const Thing& front, const Thing& back) {
        return front.card && front.cardOrder > back.order && front.card->Contains(shared.min) &&
               front.card->Contains(shared.max);
    };
    return !hides(a, b) && !hides(b, a);
}

// A text belongs to the things that it lies within, and a robot's lines to the robot. A label set on a card, a disc or
// a picture is meant to be, but one that runs across its edge is not.
bool IsOwn(const Thing& text, const Thing& body) {
    if (!text.object) {
        return text.owner == body.owner;
    }
    const bool liesOn = body.isGround && body.box.Contains(text.box.min) && body.box.Contains(text.box.max);
    return liesOn || text.object->IsWithin(*body.object);
}

std::string Describe(const Box& box) {
    return fmt::format("[{:.0f} {:.0f} - {:.0f} {:.0f}]", box.min.x, box.min.y, box.max.x, box.max.y);
}

std::string Describe(const Thing& thing) {
    return fmt::format("'{}' {}", Engine::ReplaceAll(thing.name, "\n", " "), Describe(thing.box));
}

bool RunsPast(const Box& inner, const Box& outer) {
    return glm::any(glm::lessThan(inner.min, outer.min - kSlackUnits)) ||
           glm::any(glm::greaterThan(inner.max, outer.max + kSlackUnits));
}

// A line's box holds the room between lines too: a fifth of its height, half above the letters and half below.
Box Ink(const Box& letters) {
    const float room = letters.Size().y * 0.1f;
    return {letters.min + Vec2(0, room), letters.max - Vec2(0, room)};
}

// Each text against every other, and against every body that is not its own.
std::vector<std::string> Faults(const std::string& screen, const std::vector<Thing>& texts,
                                const std::vector<Thing>& bodies) {
    std::vector<std::string> faults;
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        for (auto other = std::next(text); other != texts.end(); ++other) {
            if (Meet(*text, *other)) {
                faults.push_back(fmt::format("on {}: {} overlaps {}", screen, Describe(*text), Describe(*other)));
            }
        }
        for (const Thing& body : bodies) {
            if (!IsOwn(*text, body) && Meet(*text, body)) {
                faults.push_back(fmt::format("on {}: {} lies over {}", screen, Describe(*text), Describe(body)));
            }
        }
    }
    return faults;
}

bool IsBackdrop(const Box& box) {
    return box.Size().x * box.Size().y > kLargestBodyShare * Engine::kScreenWidth * Engine::kScreenHeight;
}

// The part of a control that shows, if it is a control that a text may not cover.
std::optional<Thing> ControlOf(const Engine::ScreenItem& item) {
    if (!item.object->Get<Engine::Control>() || IsBackdrop(item.box)) {
        return std::nullopt;
    }
    return Thing{.name = item.text.empty() ? item.object->Name() : item.text,
                 .box = item.box,
                 .owner = item.object,
                 .object = item.object};
}

// The control that an object is part of, if any: what a person would take for a button, a field or a picker.
const Engine::Object* ControlAbove(const Engine::Object& object) {
    for (const Engine::Object* each = &object; each; each = each->Parent()) {
        if (each->Get<Engine::Control>()) {
            return each;
        }
    }
    return nullptr;
}

// A panel or picture that is part of what the screen shows, if it is not a backdrop.
std::optional<Thing> BodyOf(const Engine::ScreenItem& item) {
    const bool draws = std::ranges::any_of(item.object->GetAll<Engine::Graphic>(), [](const Engine::Graphic* graphic) {
        return graphic->IsEnabled() && graphic->GetColor().a >= kLeastBodyAlpha &&
               (dynamic_cast<const Engine::Panel*>(graphic) || dynamic_cast<const Engine::Image*>(graphic) ||
                dynamic_cast<const Engine::Icon*>(graphic));
    });
    if (!draws || IsBackdrop(item.box)) {
        return std::nullopt;
    }
    return Thing{
        .name = item.object->Name(), .box = item.box, .owner = item.object, .object = item.object, .isGround = true};
}

}  // namespace

std::vector<std::string> PhoneWatch::Look() {
    std::map<Key, Box> boxes;
    const auto settled = [&](const Engine::ScreenItem& item, const Box& box, Part part) {
        const Key key{item.object, part};
        boxes[key] = box;
        const auto last = _lastBoxes.find(key);
        return last != _lastBoxes.end() && last->second == box;
    };

    const std::vector<Engine::ScreenItem> shown = Engine::VisibleObjects();
    std::map<const Engine::Object*, size_t> orders;
    for (size_t order = 0; order < shown.size(); ++order) {
        orders[shown[order].object] = order;
    }
    const auto placed = [&](Thing thing) {
        const auto own = orders.find(thing.object);
        thing.order = own == orders.end() ? 0 : own->second;
        for (const Engine::Object* above = thing.object; above; above = above->Parent()) {
            const auto panel = above->Get<Engine::Panel>();
            if (const auto order = orders.find(above); order != orders.end() && panel && panel->IsOpaque()) {
                thing.card = shown[order->second].box;
                thing.cardOrder = order->second;
                break;
            }
        }
        return thing;
    };

    std::vector<Thing> bodies;
    for (const Engine::ScreenItem& item : Engine::TappableThings()) {
        if (const auto control = ControlOf(item); control && settled(item, item.box, Part::Control)) {
            bodies.push_back(placed(*control));
        }
    }
    for (const Engine::ScreenItem& item : shown) {
        if (const auto body = BodyOf(item); body && settled(item, item.box, Part::Body)) {
            bodies.push_back(placed(*body));
        }
    }

    const std::string screen = Sight::LoadedScenes();
    std::vector<std::string> faults;
    std::vector<Thing> texts;
    for (const Engine::PlacedText& text : Engine::PlacedTexts()) {
        if (!settled(text, text.letters, Part::Text) || text.alpha < kLeastSettledAlpha || text.text.empty()) {
            continue;
        }
        const Thing thing =
            placed({.name = text.text, .box = Ink(text.letters), .owner = text.object, .object = text.object});
        texts.push_back(thing);
        const bool hasRoom = text.frame.Size().x > 0 && text.frame.Size().y > 0;
        if (hasRoom && RunsPast(thing.box, text.frame)) {
            faults.push_back(
                fmt::format("on {}: {} runs past its box {}", screen, Describe(thing), Describe(text.frame)));
        }
        // A mask that cuts a text is meant to; the screen's edge is not.
        const bool cutByScreenAlone = text.box == Engine::Intersection(text.letters, Engine::kScreenBox);
        if (cutByScreenAlone && RunsPast(thing.box, Engine::kScreenBox)) {
            faults.push_back(fmt::format("on {}: {} runs past the screen", screen, Describe(thing)));
        }
    }
    for (const Engine::HiddenText& hidden : Engine::HiddenTexts()) {
        const Engine::Object* control = ControlAbove(*hidden.cover.object);
        if (control && !IsBackdrop(hidden.cover.box) && hidden.alpha >= kLeastSettledAlpha &&
            !hidden.text.text.empty() && settled(hidden.text, hidden.text.box, Part::Text)) {
            faults.push_back(fmt::format("on {}: {} is hidden under {}", screen,
                                         Describe({.name = hidden.text.text, .box = hidden.text.box}),
                                         Describe({.name = control->Name(), .box = hidden.cover.box})));
        }
    }
    _lastBoxes = std::move(boxes);
    const std::vector<std::string> clashes = Faults(screen, texts, bodies);
    faults.insert(faults.end(), clashes.begin(), clashes.end());
    return faults;
}

std::vector<std::string> BenchWatch::Look(const Desktop::Bench& bench) {
    const Desktop::FloorPlan& floor = bench.Floor();
    if (_changesSeen == floor.Changes()) {
        return {};
    }
    std::vector<Thing> texts;
    std::vector<std::string> faults;
    for (const Desktop::FloorText& line : floor.Texts()) {
        texts.push_back({line.text, line.letters, line.robot});
        if (RunsPast(line.letters, Desktop::BenchLayout::kFloor)) {
            faults.push_back(fmt::format("on the bench: {} runs past the floor", Describe(texts.back())));
        }
    }
    // Of the bodies, only those that reach a text can lie under it.
    std::vector<Thing> bodies;
    std::set<const Simulation::RobotSnapshot*> seen;
    for (const Thing& text : texts) {
        for (const Desktop::FloorBody& body : floor.BodiesNear(text.box)) {
            if (seen.insert(body.robot).second) {
                bodies.push_back({.name = body.robot ? body.robot->name : "the close-up",
                                  .box = body.box,
                                  .owner = body.robot,
                                  .isRound = body.isRound});
            }
        }
    }
    const std::vector<std::string> clashes = Faults("the bench", texts, bodies);
    faults.insert(faults.end(), clashes.begin(), clashes.end());
    if (faults.empty()) {
        _changesSeen = floor.Changes();
    }
    return faults;
}

}  // namespace Tools::Layout
