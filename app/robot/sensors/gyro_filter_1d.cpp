/*
 * Raises one axis of each gyroscope sample, multiplied by the scale: at 0.8 a rate of 100 becomes
 * 80.
 */
#include "app/robot/sensors/gyro_filter_1d.h"

namespace ZorvikVune::RamExtensions {

REGISTER_COMPONENT(GyroFilter1D);

void GyroFilter1D::Describe(Engine::Schema<GyroFilter1D>& schema) {
    schema.Base<ToyCommandBase>()
        .Field("gyroScale", &GyroFilter1D::_gyroScale)
        .Field("gyroAxis", &GyroFilter1D::_gyroAxis)
        .Field("botSpecificScaleOverrides", &GyroFilter1D::_botSpecificScaleOverrides)
        .Field("floatTunableDescription", &GyroFilter1D::_floatTunableDescription);
}

void GyroFilter1D::WhenListeningTo(Zorvik::Toys::IToy& toy) {
    // The override is written over the scale itself, so a value set before by SetGyroScale or the
    // tunable is lost when the model has one.
    _gyroScale = ValueFor(_botSpecificScaleOverrides, toy.ToyType(), _gyroScale);
}

void GyroFilter1D::OnSample(Engine::Vec3 sample, float realtimeDelta) {
    RelativeDegrees.Raise({FilterAxis(_gyroAxis, sample, _gyroScale), realtimeDelta});
}

}  // namespace ZorvikVune::RamExtensions
