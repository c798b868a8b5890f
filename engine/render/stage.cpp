#include "engine/render/stage.h"

#include "engine/render/camera.h"

namespace Engine {

void Stage::Add(ScreenLayer& layer) {
    Remove(layer);
    _layers.emplace_back(layer);
}

void Stage::Remove(ScreenLayer& layer) {
    std::erase_if(_layers, [&](const Ref<ScreenLayer>& each) { return !each || each == &layer; });
}

void Stage::Paint(Painter& painter) {
    std::erase_if(_layers, [](const Ref<ScreenLayer>& layer) { return !layer; });
    auto layers = _layers;
    std::stable_sort(layers.begin(), layers.end(), [](auto& a, auto& b) { return a->Depth() < b->Depth(); });
    const auto cover = std::find_if(layers.rbegin(), layers.rend(), [](auto& layer) { return layer->CoversScreen(); });
    if (cover != layers.rend()) {
        layers.erase(layers.begin(), std::next(cover).base());
    }
    for (const Ref<ScreenLayer>& layer : layers) {
        const Painter::Scope scope(painter);
        Log::Guarded(AsTracked(layer.Get()), [&] { layer->Paint(painter); });
    }
}

void Stage::Run(Phase phase) {
    if (phase == Phase::Layout) {
        for (size_t i = 0; i < _cameras.size(); ++i) {
            _cameras[i]->BeforeDrawing.Raise();
        }
    }
}

}  // namespace Engine
