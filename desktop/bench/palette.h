/*
 * Reads the theme's colours by name while a Palette is being constructed, so a current World with
 * its data must exist by then. The colours are held as values: a theme that changes later shows
 * only in a new Palette.
 */
#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/world.h"

namespace Desktop {

// The colours of the app's theme that the desk is painted in.
struct Palette {
    static Engine::Color Named(std::string_view name) {
        return Engine::World::Current().Data().RequireThemeColor(name);
    }

    Engine::Color desk = Named("scrim");
    Engine::Color night = Named("night");
    Engine::Color card = Named("card");
    Engine::Color raised = Named("raised");
    Engine::Color text = Named("text");
    Engine::Color quiet = Named("quiet");
    Engine::Color cyan = Named("cyan");
    Engine::Color coral = Named("coral");
    Engine::Color amber = Named("amber");
    Engine::Color lime = Named("lime");
    Engine::Color violet = Named("violet");
};

}  // namespace Desktop
