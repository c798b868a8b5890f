/*
 * Animates the statistics of a shot as labels and as filled images. One routine counts a number up
 * towards a target that it reads from SwingStats in each frame; subclasses supply the target, the
 * rate and the drawing. Data starts the routine through the operations registered in Describe. The
 * target and the rate of a display must be in the same unit: centimetres, hundredths of the
 * strength, or fractions of a full image.
 */
#include "app/drivemodes/golf/swing_stats.h"
#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace DriveModes::Golf {
namespace {

constexpr float kCentimetresPerMetre = 100;
constexpr float kFullStrength = 100;

}  // namespace

// Counts up from 0 to a statistic of the shot, and follows it if it is still growing.
class CountingDisplay : public Engine::Component {
public:
    // Ends when the statistics are gone, or when a display that does not follow growth has reached
    // its target. The last step may pass the target by up to one frame's worth, and the count is
    // not taken back down.
    Engine::Routine CountUp() {
        float shown = 0;
        Show(shown);
        while (const SwingStats* stats = SwingStats::Instance()) {
            if (shown < Target(*stats)) {
                shown += Engine::Time::Delta() * RatePerSecond();
                Show(shown);
            } else if (!FollowsGrowth()) {
                break;
            }
            co_await Engine::NextFrame();
        }
    }

private:
    virtual float Target(const SwingStats& stats) const = 0;
    virtual float RatePerSecond() const = 0;
    virtual void Show(float value) = 0;
    virtual bool FollowsGrowth() const { return true; }
};

// Writes the count in the place of the {0} in its label, with a pip for each change.
class CountingLabel : public CountingDisplay {
public:
    static void Describe(Engine::Schema<CountingLabel>& schema) {
        schema.Field("label", &CountingLabel::_label)
            .Operation("InitiateIncrementingTextOverTime", &CountingLabel::CountUp);
    }

private:
    virtual std::string Format(float value) const = 0;

    void WhenCreated() override {
        // The template is kept here because the label is then blank until the count starts.
        _formatString = _label->GetText();
        _label->SetText({});
    }

    void Show(float value) override {
        const std::string text = Engine::ReplaceAll(_formatString, "{0}", Format(value));
        // Compares the formatted text, not the number, so the pips do not sound in every frame: a
        // distance in metres with one decimal changes only every 10 centimetres.
        if (text != _label->GetText()) {
            _label->SetText(text);
            Engine::PostSound("Play_golf_distance_pips", Owner());
        }
    }

    Engine::Ref<Engine::Text> _label;
    std::string _formatString;
};

// In metres.
class DistanceLabel final : public CountingLabel {
public:
    static void Describe(Engine::Schema<DistanceLabel>& schema) {
        schema.Base<CountingLabel>().Field("incrementationRate", &DistanceLabel::_incrementationRate);
    }

private:
    float Target(const SwingStats& stats) const override { return stats.Distance(); }
    float RatePerSecond() const override { return _incrementationRate; }
    // 234 centimetres give "2.3".
    std::string Format(float value) const override { return fmt::format("{:.1f}", value / kCentimetresPerMetre); }

    float _incrementationRate = 6;  // Centimetres a second.
};

// Out of 100.
class SwingStrengthLabel final : public CountingLabel {
public:
    static void Describe(Engine::Schema<SwingStrengthLabel>& schema) {
        schema.Base<CountingLabel>().Field("incrementationDuration", &SwingStrengthLabel::_incrementationDuration);
    }

private:
    float Target(const SwingStats& stats) const override { return stats.Strength() * kFullStrength; }
    // The rate does not depend on the shot: with a duration of 1, a strength of 0.5 counts to 50
    // in half a second.
    float RatePerSecond() const override { return kFullStrength / _incrementationDuration; }

    std::string Format(float value) const override {
        // The count can overshoot at full strength; 101.2 still shows as 100.
        return std::to_string(Engine::TruncateToInt(std::min(value, kFullStrength)));
    }

    float _incrementationDuration = 1;  // Seconds for the whole scale.
};

// Fills an image with the count, which runs from 0 to 1.
class CountingImage : public CountingDisplay {
public:
    static void Describe(Engine::Schema<CountingImage>& schema) {
        schema.Field("image", &CountingImage::_image)
            .Field("fillDuration", &CountingImage::_fillDuration)
            .Operation("InitiateFillingMeterOverTime", &CountingImage::CountUp);
    }

private:
    float RatePerSecond() const override { return 1 / _fillDuration; }
    void Show(float value) override { _image->SetFillAmount(value); }

    Engine::Ref<Engine::Image> _image;
    float _fillDuration = 1;
};

class DistanceImage final : public CountingImage {
public:
    static void Describe(Engine::Schema<DistanceImage>& schema) {
        schema.Base<CountingImage>().Field("maxDistance", &DistanceImage::_maxDistance);
    }

private:
    float Target(const SwingStats& stats) const override {
        // Held at 1, so the count stops at a full image however far the robot rolls. With
        // _maxDistance 5, a distance of 250 centimetres gives 250 / 500 = 0.5.
        return Engine::Clamp01(stats.Distance() / (_maxDistance * kCentimetresPerMetre));
    }

    // The target divides by this, so data has to give a value above 0.
    float _maxDistance = 0;  // Metres.
};

class SwingStrengthImage final : public CountingImage {
    float Target(const SwingStats& stats) const override { return stats.Strength(); }
    // The routine ends on reaching the strength, so the strength has to be known before the count
    // is started.
    bool FollowsGrowth() const override { return false; }
};

REGISTER_COMPONENT(DistanceLabel);
REGISTER_COMPONENT(SwingStrengthLabel);
REGISTER_COMPONENT(DistanceImage);
REGISTER_COMPONENT(SwingStrengthImage);

}  // namespace DriveModes::Golf
