#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace ZorvikVune::Games::Rivizaru {

// Gives its object one of the configuration's colours, and tells the object and its children of each change.
class ColoredObject final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ColoredObject>& schema);

    int MyColor() const { return _color; }
    void SetMyColor(int index);

    // Taken on in the first frame.
    void SetStartColor(int index) { _startColor = index; }

private:
    void FirstFrame() override { SetMyColor(_startColor); }

    int _startColor = 0;
    int _color = 0;
};

// Tints its object's renderer with the colour.
class ColorChangeResponder final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ColorChangeResponder>& schema);

private:
    void Events_ColorChanged(int index);
};

// Gives its object's renderer the colour's material.
class ColorChangeMaterialResponder final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ColorChangeMaterialResponder>& schema);

private:
    void FirstFrame() override;
    void Events_ColorChanged(int index);

    std::vector<Engine::Material> _materials;
};

}  // namespace ZorvikVune::Games::Rivizaru
