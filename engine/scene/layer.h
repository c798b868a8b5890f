#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// Says which cameras draw an object and what it can touch. The names that data may use are in layers.yaml.
class Layer {
public:
    static constexpr int kMaxCount = 64;

    // The layer "Default".
    Layer() = default;
    static Layer Named(std::string_view name);

    int Index() const { return _index; }
    const std::string& Name() const;
    bool operator==(const Layer&) const = default;

private:
    int _index = 0;
};

struct LayerMask {
    std::uint64_t bits = 0;

    static LayerMask All() { return {~std::uint64_t{0}}; }
    static LayerMask Of(Layer layer) { return {std::uint64_t{1} << layer.Index()}; }

    bool Has(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    LayerMask With(Layer layer) const { return {bits | Of(layer).bits}; }
    LayerMask Without(Layer layer) const { return {bits & ~Of(layer).bits}; }
};

}  // namespace Engine
