#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Engine {

// A set of objects that are loaded and unloaded together.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name);

    const std::string& Name() const { return _name; }
    std::string DebugName() const override { return _name; }

    // The top objects, in file order.
    const std::vector<std::unique_ptr<Object>>& Roots() const { return _holder.Children(); }
    Object& AddRoot(std::string name) { return _holder.AddChild(std::move(name)); }

    // See Object::SetPaused.
    void SetPaused(bool paused) { _holder.SetPaused(paused); }
    bool IsPaused() const { return _holder.IsPausedSelf(); }

    // The unnamed parent of the top objects, for searches through the whole scene.
    Object& Holder() { return _holder; }

private:
    std::string _name;
    Object _holder{""};
};

}  // namespace Engine
