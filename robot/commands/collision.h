#pragma once

#include "robot/commands/payload.h"

// Collision detection, which both generations lay out alike.
namespace Zorvik::Commands {

// Value is signed in the first generation and unsigned in the second.
template <class Value>
struct Collision {
    Value AccelerationX;
    Value AccelerationY;
    Value AccelerationZ;
    bool XAxis;
    bool YAxis;
    Value PowerX;
    Value PowerY;
    u8 Speed;
    u32 Time;

    static Collision Read(PayloadReader& reply) {
        Collision collision{reply.Next(), reply.Next(), reply.Next()};
        const u8 axes = reply.Next();
        collision.XAxis = axes & 0x1;
        collision.YAxis = axes & 0x2;
        collision.PowerX = reply.Next();
        collision.PowerY = reply.Next();
        collision.Speed = reply.Next();
        collision.Time = reply.Next();
        return collision;
    }
};

inline void PackCollisionDetection(PayloadWriter& payload, u8 xThreshold, u8 xSpeed, u8 yThreshold, u8 ySpeed,
                                   u8 deadTime) {
    constexpr u8 kAccelerometerBasedDetection = 1;
    payload.Write(kAccelerometerBasedDetection, xThreshold, xSpeed, yThreshold, ySpeed, deadTime);
}

}  // namespace Zorvik::Commands
