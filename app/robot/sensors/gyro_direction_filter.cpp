/*
 * Reduces a gyroscope sample to a flick in the plane and raises its direction if it is fast
 * enough, someone listens and the cool-down is over.
 */
#include "app/robot/sensors/gyro_direction_filter.h"

namespace ZorvikVune::RamExtensions {

REGISTER_COMPONENT(GyroDirectionFilter);

void GyroDirectionFilter::Describe(Engine::Schema<GyroDirectionFilter>& schema) {
    schema.Base<ToyCommandBase>()
        .Field("minGyroMagnitude", &GyroDirectionFilter::_minGyroMagnitude)
        .Operation("StartCooldown", &GyroDirectionFilter::StartCooldown);
}

GyroDirection GyroDirectionFilter::DirectionOf(Engine::Vec2 flick) {
    using enum GyroDirection;
    constexpr std::array kFromLeft{Left, BottomLeft, Down, BottomRight, Right, TopRight, Up, TopLeft, Left};
    // Maps the angle from -pi..pi to 0..8, with 0 and 8 both left, which is why Left stands at
    // both ends of the table. A flick of (1, 1) gives 5, TopRight; 4.5 lies between two and gives
    // None.
    const float eighths = std::atan2(flick.y, flick.x) / Engine::kPi * 4 + 4;
    const float nearest = Engine::Round(eighths);
    return std::abs(eighths - nearest) < 0.5f ? kFromLeft.at(static_cast<size_t>(nearest)) : None;
}

void GyroDirectionFilter::OnSample(Engine::Vec3 rate, float /*realtimeDelta*/) {
    // Turning about x moves the flick up or down, turning about y moves it sideways; z is left
    // out.
    const Engine::Vec2 flick(-rate.y, rate.x);
    if (!IsCooldownDone() || glm::length(flick) < _minGyroMagnitude || !GyroDirectionDetected.HasSubscribers()) {
        return;
    }
    if (const GyroDirection direction = DirectionOf(flick); direction != GyroDirection::None) {
        Engine::Log::Info("Sending Direction {}", Engine::EnumName(direction));
        GyroDirectionDetected.Raise(direction);
    }
}

}  // namespace ZorvikVune::RamExtensions
