// Small components that fit a screen to a robot's model.

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "robot/connection/app_toy_box_singleton.h"
#include "robot/connection/interaction/active_toy_criteria.h"

namespace _Vune::Scripts::UI {

using Zorvik::Toys::ToyPtr;
using Zorvik::Toys::ToyTypes;
using ZorvikRam::Connection::AppToyBoxSingleton;

// Counts whole seconds down to 0, from a number that is higher for the classic model.
class DisplayIntegerSecondsCountdownOnTextBehaviour final : public Engine::Component {
    using Self = DisplayIntegerSecondsCountdownOnTextBehaviour;

public:
    static void Describe(Engine::Schema<Self>& schema) {
        schema.Field("text", &Self::_text)
            .Field("androidDuration", &Self::_androidDuration)
            .Field("classicAndroidDuration", &Self::_classicAndroidDuration);
    }

private:
    // The number is chosen once, by what is allowed at this moment; a later change of the allowed
    // models does not touch a countdown that is running.
    void FirstFrame() override {
        const bool classic = AppToyBoxSingleton::Instance()->IsToyTypeAllowed(ToyTypes::Zorvik);
        StartRoutine(CountDown(classic ? _classicAndroidDuration : _androidDuration));
    }

    // From 3 it shows 3, 2, 1 and 0, a second each, and 0 then stays on show. A start of 0 shows
    // just "0", and a negative one leaves the text alone. The count is passed by value, so it
    // lives on in the routine between the waits.
    Engine::Routine CountDown(int secondsLeft) {
        for (; secondsLeft >= 0; --secondsLeft) {
            _text->SetText(std::to_string(secondsLeft));
            co_await Engine::Seconds(1);
        }
    }

    Engine::Ref<Engine::Text> _text;
    int _androidDuration = 0;
    int _classicAndroidDuration = 0;
};

// One row of the table in which ToyTypeTint looks up a model's colour.
struct ToyTypeColorPair {
    static void Describe(Engine::Schema<ToyTypeColorPair>& schema) {
        schema.Field("toyType", &ToyTypeColorPair::ToyType).Field("color", &ToyTypeColorPair::Color);
    }

    ToyTypes ToyType = ToyTypes::Invalid;
    Engine::Color Color;
};

// Gives a graphic the colour of each model that becomes active, if it has one for it.
class ToyTypeTint : public Engine::Component {
public:
    static void Describe(Engine::Schema<ToyTypeTint>& schema) {
        schema.Field("toyColors", &ToyTypeTint::_toyColors)
            .Field("activeToyCriteria", &ToyTypeTint::_activeToyCriteria);
    }

protected:
    // Not described here, because each subclass binds it under a field name of its own, "image" or
    // "text". It has to be set before a listed model becomes active, as Tint uses it unchecked.
    Engine::Ref<Engine::Graphic> _graphic;

private:
    // Tint runs from this event alone, so the graphic keeps its own colour until the criteria
    // report a robot.
    void WhenCreated() override { _activeToyCriteria->ActiveToyChanged.Subscribe(this, &ToyTypeTint::Tint); }

    void Tint(const ToyPtr&, const ToyPtr& toy) {
        // When no robot is active any more, the colour of the last one stays.
        if (!toy) {
            return;
        }
        // If a model is listed twice, the first row counts. A model without a row leaves the
        // colour as it is, which may be that of the robot before.
        const auto pair = std::ranges::find(_toyColors, toy->ToyType(), &ToyTypeColorPair::ToyType);
        if (pair != _toyColors.end()) {
            _graphic->SetColor(pair->Color);
        }
    }

    std::vector<ToyTypeColorPair> _toyColors;
    Engine::Ref<ZorvikRam::ToyInteraction::AbstractActiveToyCriteria> _activeToyCriteria;
};

class SetImageColorBasedOnConnectedToyTypeBehaviour final : public ToyTypeTint {
public:
    static void Describe(Engine::Schema<SetImageColorBasedOnConnectedToyTypeBehaviour>& schema) {
        // The inherited member is named through this class because C++ lets a subclass form a
        // pointer to a protected member only in that way; &ToyTypeTint::_graphic would not compile
        // here.
        schema.Field("image", &SetImageColorBasedOnConnectedToyTypeBehaviour::_graphic).Base<ToyTypeTint>();
    }
};

class SetTextColorBasedOnConnectedToyTypeBehaviour final : public ToyTypeTint {
public:
    static void Describe(Engine::Schema<SetTextColorBasedOnConnectedToyTypeBehaviour>& schema) {
        schema.Field("text", &SetTextColorBasedOnConnectedToyTypeBehaviour::_graphic).Base<ToyTypeTint>();
    }
};

// Shows the picture of the model that is being looked for.
class SetImageFromFirstAllowedToyTypeBehaviour final : public Engine::Component {
    using Self = SetImageFromFirstAllowedToyTypeBehaviour;

public:
    static void Describe(Engine::Schema<Self>& schema) {
        schema.Field("image", &Self::_image)
            .Field("vuneSprite", &Self::_vuneSprite)
            .Field("jexoSprite", &Self::_jexoSprite)
            .Field("dwixPlusSprite", &Self::_dwixPlusSprite)
            .Field("classicBotSprite", &Self::_classicBotSprite)
            .Field("jexoPlusSprite", &Self::_jexoPlusSprite);
    }

private:
    // Runs once and looks only at the first allowed model; others after it in the list have no
    // influence on the picture.
    void FirstFrame() override {
        const auto& allowed = AppToyBoxSingleton::Instance()->AllowedToyTypes();
        // front() on an empty list would be undefined, so the image is left as it is.
        if (allowed.empty()) {
            return;
        }
        const std::map<ToyTypes, Engine::Sprite> sprites = {
            {ToyTypes::ZorvikVune, _vuneSprite},         {ToyTypes::ZorvikJexo, _jexoSprite},
            {ToyTypes::DwixPlus, _dwixPlusSprite},       {ToyTypes::Zorvik, _classicBotSprite},
            {ToyTypes::ZorvikJexoPlus, _jexoPlusSprite},
        };
        // A model in the table is found even if its sprite was not filled in, and the image then
        // gets that empty sprite.
        if (const auto sprite = sprites.find(allowed.front()); sprite != sprites.end()) {
            _image->SetSprite(sprite->second);
        } else {
            // Reached when the first allowed model is none of the five above; an empty list has
            // already returned.
            Engine::Log::Warning("Attempting to set UI robot image when no allowed toy type has been set yet.");
        }
    }

    Engine::Ref<Engine::Image> _image;
    Engine::Sprite _vuneSprite;
    Engine::Sprite _jexoSprite;
    Engine::Sprite _dwixPlusSprite;
    Engine::Sprite _classicBotSprite;
    Engine::Sprite _jexoPlusSprite;
};

// ToyTypeTint is not registered, since it serves only as the base of the two colour components.
REGISTER_COMPONENT(DisplayIntegerSecondsCountdownOnTextBehaviour);
REGISTER_COMPONENT(SetImageColorBasedOnConnectedToyTypeBehaviour);
REGISTER_COMPONENT(SetTextColorBasedOnConnectedToyTypeBehaviour);
REGISTER_COMPONENT(SetImageFromFirstAllowedToyTypeBehaviour);

}  // namespace _Vune::Scripts::UI
