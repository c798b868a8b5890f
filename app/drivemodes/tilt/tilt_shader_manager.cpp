/*
 * Headings from the tilt drive become the targets of four blobs, and a countdown sends them home
 * when no more headings come. The frame step moves the blobs and hands their angles to the
 * material. Their radius is a separate matter: a routine animates it when one of the two
 * operations is called. Enabling puts the blobs at their starting places with no radius and
 * subscribes to the headings, and disabling stops the countdown and unsubscribes.
 */
#include "app/drivemodes/tilt/polar_coord_metaball.h"
#include "app/drivemodes/tilt/tilt_drive_command.h"
#include "engine/render/material.h"
#include "robot/connection/helpers/countdown_action.h"

namespace DriveModes {

// Moves the blobs of the tilt screen: they gather at the heading, and spread out again a second after the last one.
class TiltShaderManager final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TiltShaderManager>& schema) {
        schema.Field("tilt", &TiltShaderManager::_tilt)
            .Field("tiltMat", &TiltShaderManager::_tiltMat)
            .Field("animateInOutSeconds", &TiltShaderManager::_animateInOutSeconds)
            .Field("animateInOutCurve", &TiltShaderManager::_animateInOutCurve)
            .Field("blobRadius", &TiltShaderManager::_blobRadius)
            .Field("noHeadingTimeout", &TiltShaderManager::_noHeadingTimeout)
            .Field("metaballs", &TiltShaderManager::_metaballs)
            .Operation("AnimateBlobsIn", &TiltShaderManager::AnimateBlobsIn)
            .Operation("AnimateBlobsOut", &TiltShaderManager::AnimateBlobsOut);
    }

    void HeadingChanged(float heading) {
        for (PolarCoordMetaball& blob : _metaballs) {
            blob.SetTarget(heading);
        }
        // The tilt drive raises headings only while it rolls the robot, so a level phone or
        // blocked input lets this run out.
        _noHeadingTimeout.Start();
    }

    void ReturnToStart() {
        for (PolarCoordMetaball& blob : _metaballs) {
            blob.SetTarget(blob.InitialPosition());
        }
    }

    void AnimateBlobsIn() { StartAnimatingRadius(0, _blobRadius); }
    void AnimateBlobsOut() { StartAnimatingRadius(_blobRadius, 0); }

private:
    void WhenEnabled() override {
        _tiltMat.SetFloat("_Radius_Blob", 0);  // The material is as the last visit left it.
        _noHeadingTimeout.SetScope(this);
        _noHeadingTimeout.SetAction([this] { ReturnToStart(); });
        _noHeadingTimeout.Start();
        for (PolarCoordMetaball& blob : _metaballs) {
            // The blobs jump home here, whereas ReturnToStart lets them travel.
            blob.ResetPosition();
        }
        _tilt->HeadingUpdated.Subscribe(this, &TiltShaderManager::HeadingChanged);
    }

    void WhenDisabled() override {
        _noHeadingTimeout.Stop();
        if (_tilt) {
            _tilt->HeadingUpdated.UnsubscribeAll(this);
        }
    }

    void EachFrame() override {
        // The vector has one component for each of the four blobs, so another number of blobs
        // needs a change here and in what the material is given.
        Engine::Vec4 theta;
        for (int i = 0; PolarCoordMetaball & blob : _metaballs) {
            blob.Update(Engine::Time::Delta());
            // The quarter turn puts heading 0 at the top of the circle: its cosine is 0 and its
            // sine is 1. Heading 90 becomes pi, with cosine -1 and sine 0.
            theta[i++] = blob.PositionRadians() + Engine::kPi / 2;
        }
        _tiltMat.SetVectors("_theta", {glm::cos(theta), glm::sin(theta)});
    }

    void StartAnimatingRadius(float from, float to) {
        // The old routine must end first, or two of them would write the radius in the same
        // frames.
        _radiusAnimation.Stop();
        // On an inactive object the radius is left alone; the next enabling sets it to 0 anyway.
        if (Owner().IsActive()) {
            _radiusAnimation = StartRoutine(AnimateRadius(from, to));
        }
    }

    Engine::Routine AnimateRadius(float from, float to) {
        // With a duration of 0 the body never runs, so nothing is divided by zero and the radius
        // goes straight to its end value.
        for (float elapsed = 0; elapsed < _animateInOutSeconds; elapsed += Engine::Time::Delta()) {
            const float progress = _animateInOutCurve.Evaluate(elapsed / _animateInOutSeconds);
            _tiltMat.SetFloat("_Radius_Blob", Engine::Lerp(from, to, progress));
            co_await Engine::NextFrame();
        }
        // The loop stops short of full progress: 0.3 seconds in frames of 0.1 end at two thirds.
        // This line sets the exact end value.
        _tiltMat.SetFloat("_Radius_Blob", to);
    }

    Engine::Ref<TiltDriveCommand> _tilt;
    Engine::Material _tiltMat;
    float _animateInOutSeconds = 0;
    Engine::Curve _animateInOutCurve;
    float _blobRadius = 0;
    ZorvikRam::Helpers::CountdownAction _noHeadingTimeout{ZorvikRam::Helpers::TimeType::TimeScaled, 1};
    std::array<PolarCoordMetaball, 4> _metaballs{PolarCoordMetaball(0), PolarCoordMetaball(90), PolarCoordMetaball(180),
                                                 PolarCoordMetaball(270)};
    Engine::RoutineHandle _radiusAnimation;
};

REGISTER_COMPONENT(TiltShaderManager);

}  // namespace DriveModes
