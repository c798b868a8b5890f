/*
 * Keeps a place, turn and scale relative to a parent and derives world matrices from them on
 * demand. The setters of all three end in Change, which refuses bad values, remembers what held
 * before the current physics step and marks the cached matrix stale. WorldMatrix rebuilds that
 * cache when this transform changed or its parent's version moved, so a change is never pushed
 * down to children. DrawMatrix bypasses the cache while a step's move is being shown and blends
 * the remembered values with the current ones.
 */
#include "engine/scene/transform.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

// Equals translation * rotation * scale: scale works along the object's own axes, before the turn.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

template <class T>
std::string TextOf(const T& value) {
    std::vector<float> components;
    for (typename T::length_type i = 0; i < value.length(); ++i) {
        components.push_back(value[i]);
    }
    return fmt::format("({})", fmt::join(components, ", "));
}

}  // namespace

template <class T>
void Transform::Change(Channel<T>& channel, const T& value) {
    if (value == channel.now) {
        return;
    }
    // Garbage here would spread to every child, to the drawing and to the physics.
    if (!IsWithin(value)) {
        Log::Error("Ignored a place, turn or scale that is not finite or is beyond any world: {}", TextOf(value));
        return;
    }
    // Only the first change in a step saves the old value: 0 set to 1 and then 3 in step 7 leaves
    // before at 0. A change outside a step stores -1, which ends the blending of that channel.
    const std::int64_t step = Time::InStep() ? Time::StepCount() : -1;
    if (step != channel.step) {
        channel.before = channel.now;
        channel.step = step;
    }
    channel.now = value;
    _changed = true;
}

void Transform::SetLocalPosition(Vec3 position) {
    Change(_position, position);
}

void Transform::SetLocalRotation(Quat rotation) {
    Change(_rotation, glm::normalize(rotation));
}

void Transform::SetLocalScale(Vec3 scale) {
    Change(_scale, scale);
}

Quat Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation.now : _rotation.now;
}

Vec3 Transform::Scale() const {
    return _parent ? _parent->Scale() * _scale.now : _scale.now;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

// Undoes the ancestors from the root down, then this transform's place, turn and scale, the
// reverse of Compose.
Vec3 Transform::WorldToLocal(Vec3 point) const {
    const Vec3 inParent = _parent ? _parent->WorldToLocal(point) : point;
    Vec3 local = glm::conjugate(_rotation.now) * (inParent - _position.now);
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        local[axis] = _scale.now[axis] == 0 ? 0 : local[axis] / _scale.now[axis];
    }
    return local;
}

const Mat4& Transform::WorldMatrix() const {
    // Version refreshes the parent's matrix as well, so _parent->_world can be read directly
    // below.
    const std::uint32_t parentVersion = _parent ? _parent->Version() : 0;
    if (_changed || parentVersion != _parentVersion) {
        const Mat4 local = Compose(_position.now, _rotation.now, _scale.now);
        _world = _parent ? _parent->_world * local : local;
        _parentVersion = parentVersion;
        _changed = false;
        ++_version;
    }
    return _world;
}

std::uint32_t Transform::Version() const {
    WorldMatrix();
    return _version;
}

Mat4 Transform::DrawMatrix() const {
    if (!IsInterpolated()) {
        return WorldMatrix();
    }
    const std::int64_t step = Time::StepCount();
    // A channel the latest step did not move, or one that jumped, gives 1 and so shows its current
    // value.
    const auto progress = [&](const auto& channel) {
        return channel.step == step && _jumpStep != step ? Time::StepFraction() : 1.0f;
    };
    const Mat4 local = Compose(Lerp(_position.before, _position.now, progress(_position)),
                               Slerp(_rotation.before, _rotation.now, progress(_rotation)),
                               Lerp(_scale.before, _scale.now, progress(_scale)));
    return _parent ? _parent->DrawMatrix() * local : local;
}

void Transform::SkipInterpolation() {
    _jumpStep = Time::StepCount();
}

void Transform::SetParentTransform(Transform* parent) {
    _parent = parent;
    // The new parent's version may equal the remembered one, so only this flag makes a rebuild
    // certain.
    _changed = true;
    SkipInterpolation();
}

bool Transform::IsInterpolated() const {
    const std::int64_t step = Time::StepCount();
    const bool moved = _position.step == step || _rotation.step == step || _scale.step == step;
    // A still child of a moving parent must be blended too, or it would run ahead of it.
    return (moved && _jumpStep != step) || (_parent && _parent->IsInterpolated());
}

}  // namespace Engine
