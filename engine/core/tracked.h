#pragma once

#include <memory>
#include <string>

namespace Engine {

// Tells whether something is still alive, without keeping it so.
using Life = std::weak_ptr<const void>;

// The base of whatever a Ref can point at or an event can call.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    Life GetLife() const { return _life; }

    // How the log names this thing.
    virtual std::string DebugName() const;

protected:
    // Empties every Ref and ends every subscription now, ahead of the destructor.
    void Expire() { _life.reset(); }

private:
    std::shared_ptr<const void> _life = std::make_shared<char>();
};

// The tracked thing behind a pointer, which may be to an interface that the thing implements.
template <class T>
Tracked* AsTracked(T* pointer) {
    auto* target = const_cast<std::remove_const_t<T>*>(pointer);
    if constexpr (std::is_base_of_v<Tracked, T>) {
        return target;
    } else {
        return dynamic_cast<Tracked*>(target);
    }
}

}  // namespace Engine
