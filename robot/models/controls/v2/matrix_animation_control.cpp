/*
 * Uploads animations to the robot's frame player and reports what has been saved. Each save queues
 * its slot and sends a command; the robot's response carries no slot here, so the handlers take
 * the oldest one from the matching queue. This works only while responses come in the order of the
 * commands. Frames and animations have separate queues, so the two kinds may interleave.
 */
#include "robot/models/controls/v2/matrix_animation_control.h"

#include "robot/commands/v2/io.h"

namespace Zorvik::Controls::v2 {
namespace {

using namespace Commands::Io;
using namespace MatrixAnimations;

// One bit of every pixel's palette index: column after column, each from the bottom up.
std::uint64_t BitPlane(const Frame& frame, int plane) {
    std::uint64_t bits = 0;
    for (std::size_t row = 0; row < Frame::kSide; ++row) {
        for (std::size_t column = 0; column < Frame::kSide; ++column) {
            // The bit is widened to 64 bits before it is shifted, as the shift goes well past 31.
            // With a side of 8, the bottom left pixel lands in bit 0, the top left in bit 7 and
            // the bottom of the next column in bit 8.
            const std::uint64_t bit = frame.Pixels[row][column] >> plane & 1;
            bits |= bit << (column * Frame::kSide + Frame::kSide - 1 - row);
        }
    }
    return bits;
}

}  // namespace

MatrixAnimationControl::MatrixAnimationControl(Toys::IToy& toy) : _toy(toy) {
    dynamic_cast<ISaveCompressedFramePlayerAnimationResponse&>(toy)
        .SaveCompressedFramePlayerAnimationResponseHandler.Subscribe(this,
                                                                     &MatrixAnimationControl::HandleAnimationSaved);
    dynamic_cast<ISaveCompressedFramePlayer64BitFrameResponse&>(toy)
        .SaveCompressedFramePlayer64BitFrameResponseHandler.Subscribe(this, &MatrixAnimationControl::HandleFrameSaved);
}

void MatrixAnimationControl::Destroy() {
    // These casts cannot fail, because the constructor made the same ones on the same robot.
    auto& animations = dynamic_cast<ISaveCompressedFramePlayerAnimationResponse&>(_toy);
    auto& frames = dynamic_cast<ISaveCompressedFramePlayer64BitFrameResponse&>(_toy);
    animations.SaveCompressedFramePlayerAnimationResponseHandler.UnsubscribeAll(this);
    frames.SaveCompressedFramePlayer64BitFrameResponseHandler.UnsubscribeAll(this);
}

void MatrixAnimationControl::SaveMatrixAnimation(const std::vector<Animation>& animations) {
    std::uint8_t animationSlot = 0;
    // Frame slots run on from one animation to the next, so animations of 2 and 3 frames get slots
    // 0 and 1, then 2 to 4. Both counters start at 0 in each call, so a later set reuses the slots
    // of an earlier one.
    std::uint16_t frameSlot = 0;
    for (const Animation& animation : animations) {
        std::vector<std::uint16_t> frameSlots;
        for (const Frame& frame : animation.Frames) {
            frameSlots.push_back(frameSlot);
            SaveFrame(frameSlot++, frame);
        }
        SaveAnimation(animationSlot++, animation, frameSlots);
    }
}

void MatrixAnimationControl::SaveFrame(std::uint16_t slot, const Frame& frame) {
    if (auto* command = _toy.As<ISaveCompressedFramePlayer64BitFrameCommand>()) {
        // Queued before sending, so that the slot is already there when the response arrives, and
        // only if the command exists, as an entry without a response would shift all later
        // matches.
        _pendingSavedFrameIndices.push(slot);
        // Four planes make up a palette index of 0 to 15: index 5 sets the pixel's bit in planes 0
        // and 2.
        command->SaveCompressedFramePlayer64BitFrame(slot, BitPlane(frame, 0), BitPlane(frame, 1), BitPlane(frame, 2),
                                                     BitPlane(frame, 3));
    }
}

void MatrixAnimationControl::SaveAnimation(std::uint8_t slot, const Animation& animation,
                                           const std::vector<std::uint16_t>& frameSlots) {
    auto* command = _toy.As<ISaveCompressedFramePlayerAnimationCommand>();
    if (!command) {
        return;
    }
    std::vector<std::uint8_t> palette;
    for (const Color& color : animation.Palette) {
        // The palette goes out flat, three bytes to a color, while the count sent with it is in
        // colors.
        palette.insert(palette.end(), {color.Red, color.Green, color.Blue});
    }
    _pendingSavedAnimationIndices.push(slot);
    command->SaveCompressedFramePlayerAnimation(slot, animation.Speed, animation.Transition,
                                                static_cast<std::uint8_t>(animation.Palette.size()), palette,
                                                static_cast<std::uint16_t>(frameSlots.size()), frameSlots);
}

void MatrixAnimationControl::HandleAnimationSaved() {
    // A response that nothing is waiting for is ignored; front() on an empty queue would be
    // undefined.
    if (_pendingSavedAnimationIndices.empty()) {
        return;
    }
    const std::uint8_t slot = _pendingSavedAnimationIndices.front();
    _pendingSavedAnimationIndices.pop();
    AnimationSavedHandler.Raise({slot});
    // The set counts as saved when no animation is left waiting, so two sets whose waits overlap
    // share one event.
    if (_pendingSavedAnimationIndices.empty()) {
        AnimationSetSavedHandler.Raise();
    }
}

void MatrixAnimationControl::HandleFrameSaved() {
    if (_pendingSavedFrameIndices.empty()) {
        return;
    }
    const int slot = _pendingSavedFrameIndices.front();
    _pendingSavedFrameIndices.pop();
    AnimationFrameSavedHandler.Raise({slot});
}

}  // namespace Zorvik::Controls::v2
