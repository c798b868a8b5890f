/*
 * Answers what is on the screen by asking the engine afresh at each call; nothing is kept here
 * between calls. Shows and PlaceToTap share the same matching of names and texts, but Shows only
 * needs the thing to be visible, while PlaceToTap also demands that a press at its centre would
 * reach it. Texts, LoadedScenes and Dump describe the state for people and for other tools, with
 * line breaks in the texts turned into spaces.
 */
#include "tools/driver/sight.h"

#include <set>

#include <fmt/format.h>
#include <fnmatch.h>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "engine/render/stage.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/control.h"
#include "engine/ui/screen_query.h"
#include "native/simulation/simulation.h"

namespace Tools::Sight {
namespace {

using Engine::ScreenItem;
using Json = nlohmann::ordered_json;

constexpr std::string_view kScenePrefix = "scene:";

// A script's command is a single line, so a text with breaks could not be named otherwise.
std::string OneLine(std::string_view text) {
    return Engine::ReplaceAll(text, "\n", " ");
}

bool Matches(std::string_view what, std::string_view text) {
    const std::string line = OneLine(text);
    // The pattern is used only if there is a "*" in it, so "Ready?" is compared literally. With
    // one, the other signs of fnmatch, "?" and "[", count as well. "Level*" matches a label that
    // reads "Level" and "3" on two lines.
    return line == what || (Engine::Contains(what, "*") && fnmatch(std::string(what).c_str(), line.c_str(), 0) == 0);
}

bool Matches(std::string_view what, const ScreenItem& item) {
    return Matches(what, item.text) || Matches(what, item.object->Name());
}

std::vector<Engine::Renderer*> VisibleRenderers() {
    // This is a copy, so removing the hidden ones leaves the stage's own list alone.
    auto renderers = Engine::Use<Engine::Stage>().Renderers();
    std::erase_if(renderers, [](const Engine::Renderer* renderer) { return !renderer->IsVisible(); });
    return renderers;
}

// A part of a control takes a tap if the control gets it; anything else, if nothing lies over it.
bool TakesTap(const ScreenItem& item) {
    const Engine::Vec2 place = item.box.Center();
    // The target is the control that would get the press, so the label inside a button passes when
    // the button is the target, and fails when another control lies on top.
    if (const Engine::Object* target = Engine::PressTargetAt(place); target && item.object->IsWithin(*target)) {
        return true;
    }
    return !item.object->GetInParents<Engine::Control>() && !Engine::HitTest(place);
}

Json DumpRobot(const Simulation::RobotSnapshot& robot) {
    Json fields{{"name", robot.name}};
    for (const std::string& field : Simulation::FieldNames()) {
        const std::string text = Simulation::Field(robot, field);
        // Numbers are parsed so that they appear in the JSON without quotes; "on" stays a string.
        fields[field] = Engine::ParseNumber<double>(text) ? Json::parse(text) : Json(text);
    }
    return fields;
}

}  // namespace

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (Engine::Renderer* renderer : VisibleRenderers()) {
        // Skips renderers that hold no text, and labels faded out completely, which IsVisible does
        // not rule out.
        if (const auto* label = dynamic_cast<Engine::TextRenderer*>(renderer); label && label->GetColor().a > 0) {
            texts.push_back(OneLine(label->Text()));
        }
    }
    for (const ScreenItem& item : Engine::VisibleTexts()) {
        texts.push_back(OneLine(item.text));
    }
    return texts;
}

bool Shows(std::string_view what) {
    using std::ranges::any_of;
    // "scene:Drive" asks only whether a scene named Drive is loaded, not whether something of it
    // can be seen.
    if (what.starts_with(kScenePrefix)) {
        return Engine::World::Current().FindScene(what.substr(kScenePrefix.size())) != nullptr;
    }
    return any_of(Texts(), [&](const std::string& text) { return Matches(what, text); }) ||
           any_of(Engine::VisibleObjects(), [&](const ScreenItem& item) { return Matches(what, item); }) ||
           any_of(VisibleRenderers(), [&](Engine::Renderer* each) { return Matches(what, each->Owner().Name()); });
}

std::optional<Engine::Vec2> PlaceToTap(std::string_view what) {
    // The order is a preference: a tappable thing wins over a mere text, and a text over some
    // other object of the same name.
    for (const auto list : {&Engine::TappableThings, &Engine::VisibleTexts, &Engine::VisibleObjects}) {
        const auto items = list();
        // Goes from the last item to the first, so among several matches the last one that takes a
        // tap is chosen. A match that is covered is passed over and the search goes on.
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            if (Matches(what, *item) && TakesTap(*item)) {
                return item->box.Center();
            }
        }
    }
    return std::nullopt;
}

std::string LoadedScenes() {
    // The set sorts the names and drops doubles, so the result does not depend on the order of
    // loading: Start, Menu and Drive give "Drive+Menu". With only Start loaded it is empty.
    std::set<std::string> names;
    for (const Engine::Scene* scene : Engine::World::Current().Scenes()) {
        names.insert(scene->Name());
    }
    names.erase("Start");
    return fmt::format("{}", fmt::join(names, "+"));
}

std::string Dump(bool withRobots) {
    Json dump{{"scenes", Json::array()}, {"texts", Texts()}, {"textBoxes", Json::array()}, {"tappable", Json::array()}};
    for (const Engine::Scene* scene : Engine::World::Current().Scenes()) {
        dump["scenes"].push_back(scene->Name());
    }
    for (const Engine::PlacedText& text : Engine::PlacedTexts()) {
        const glm::ivec4 box = glm::round(Engine::Vec4(text.box.min, text.box.max));
        dump["textBoxes"].push_back({{"text", OneLine(text.text)}, {"box", {box.x, box.y, box.z, box.w}}});
    }
    for (const ScreenItem& item : Engine::TappableThings()) {
        const glm::ivec2 place = glm::round(item.box.Center());
        dump["tappable"].push_back(
            {{"name", item.object->Name()}, {"text", item.text}, {"x", place.x}, {"y", place.y}});
    }
    if (withRobots) {
        // The assignment creates the array and yields a reference to it, which the inserter fills.
        // Without robots the key is left out altogether.
        std::ranges::transform(Simulation::Snapshots(), std::back_inserter(dump["robots"] = Json::array()), DumpRobot);
    }
    // An indent of -1 keeps it all on one line. The replace handler puts a substitute for bytes
    // that are not valid UTF-8, where the default would throw.
    return dump.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Tools::Sight
