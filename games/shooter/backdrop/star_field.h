#pragma once

#include <vector>

#include "games/shooter/backdrop/movers.h"

namespace VozarIzudo {

// Falls through the view, and begins again somewhere along its top.
class Star final : public ScrollDown {
private:
    void EachFrame() override;
};

// Scatters stars over the view: fast ones in front and, if it is told to, slow white ones behind.
class StarGenerator final : public Engine::Component {
public:
    static void Describe(Schema<StarGenerator>& schema);

private:
    using Templates = std::vector<Ref<Star>>;

    void FirstFrame() override;
    void AddStar(const Templates& templates, Engine::Color color, float speed);

    Templates _fgStars;
    Templates _bgStars;
    int _maxFGStars = 0;
    int _maxBGStars = 0;
    bool _enableBackgroundStars = false;
    bool _onlyWhiteStars = false;
    std::vector<Engine::Color> _starColors;
};

}  // namespace VozarIzudo
