/*
 * Fills the two lines of the closing card, this game's stars and the best ones, each out of the
 * same total, and then switches its animator on; hiding only switches it off and leaves the texts.
 */
#include "games/shake/finale.h"

#include "app/shell/localization.h"

namespace shakedown {

REGISTER_COMPONENT(ShakeDownFinale);

void ShakeDownFinale::Describe(Engine::Schema<ShakeDownFinale>& schema) {
    schema.Field("card", &ShakeDownFinale::_card)
        .Field("starsLabel", &ShakeDownFinale::_starsLabel)
        .Field("bestLabel", &ShakeDownFinale::_bestLabel);
}

void ShakeDownFinale::Show(int stars, int best, int most) {
    _starsLabel->SetText(
        ZorvikVune::Localization::Localize("shake_stars_of", {std::to_string(stars), std::to_string(most)}));
    _bestLabel->SetText(
        ZorvikVune::Localization::Localize("shake_stars_of", {std::to_string(best), std::to_string(most)}));
    _shown.Set(true);
}

void ShakeDownFinale::Hide() {
    _shown.Set(false);
}

}  // namespace shakedown
