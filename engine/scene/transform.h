#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

// A place, turn and size within a parent's. What is not called local is in world space.
class Transform {
public:
    Vec3 LocalPosition() const { return _position.now; }
    Quat LocalRotation() const { return _rotation.now; }
    Vec3 LocalScale() const { return _scale.now; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    // For flat things: places keep their z, and the angle is degrees about z, 0 up to 360.
    Vec2 Position2D() const { return Vec2(Position()); }
    Vec2 LocalPosition2D() const { return Vec2(LocalPosition()); }
    void SetPosition2D(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    void SetLocalPosition2D(Vec2 position) { SetLocalPosition(Vec3(position, LocalPosition().z)); }
    float Angle() const { return ToEuler(Rotation()).z; }
    float LocalAngle() const { return ToEuler(LocalRotation()).z; }
    void SetAngle(float degrees) { SetRotation(AngleAxis(degrees, kForward)); }
    void SetLocalAngle(float degrees) { SetLocalRotation(AngleAxis(degrees, kForward)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    Vec3 LocalToWorld(Vec3 point) const { return Vec3(WorldMatrix() * Vec4(point, 1)); }

    // An axis that is scaled to nothing gives 0.
    Vec3 WorldToLocal(Vec3 point) const;

    const Mat4& WorldMatrix() const;

    // Changes whenever the world matrix does.
    std::uint32_t Version() const;

    // The world matrix to draw with: what a physics step moved is shown on its way from where it was.
    Mat4 DrawMatrix() const;

    // Shows a move made in this physics step as a jump. Activation and re-parenting do so by themselves.
    void SkipInterpolation();

protected:
    Transform() = default;
    ~Transform() = default;

    void SetParentTransform(Transform* parent);

private:
    template <class T>
    struct Channel {
        T now;
        T before = now;

        // The physics step that made the last change, if one did.
        std::int64_t step = -1;
    };

    template <class T>
    void Change(Channel<T>& channel, const T& value);
    bool IsInterpolated() const;

    Transform* _parent = nullptr;
    Channel<Vec3> _position{Vec3(0)};
    Channel<Quat> _rotation{Quat(1, 0, 0, 0)};
    Channel<Vec3> _scale{Vec3(1)};
    std::int64_t _jumpStep = -1;

    mutable Mat4 _world{1};
    mutable std::uint32_t _version = 0;
    mutable std::uint32_t _parentVersion = 0;
    mutable bool _changed = true;
};

}  // namespace Engine
