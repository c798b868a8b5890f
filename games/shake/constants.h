#pragma once

#include "games/framework/local_string_table.h"

namespace shakedown {

// What the puzzle's scenes have in common.
class ShakeDownConstants final : public Engine::Component {
public:
    // Balls and walls are drawn over the rest of a level.
    static constexpr int kRenderLastQueue = 4000;

    static void Describe(Engine::Schema<ShakeDownConstants>& schema);

    // The one that was created last, or null.
    static ShakeDownConstants* This();

    ZorvikVune::Games::LocalStringTable* StringTable() const { return _stringTable.Get(); }

private:
    void WhenCreated() override;

    Engine::Ref<ZorvikVune::Games::LocalStringTable> _stringTable;
};

}  // namespace shakedown
