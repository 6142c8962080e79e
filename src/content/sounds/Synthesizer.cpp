/*
 * Mixes synthesised sound by adding samples into one float buffer, then scales it to 16-bit. Play
 * reads a score and has Strike sound each note, while Whistle and Noise write their own waves; all
 * of them reach the buffer through Add, which decides what happens past the end. The order of
 * calls matters: Reverberate and FadeOut work on what is already mixed, and Noise draws from the
 * shared random sequence. Finish comes last, since it may fade the buffer itself.
 */
#include "content/sounds/Synthesizer.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Strings.h"

#include <numbers>

namespace Zavrinto::Content {

using namespace Engine;

namespace {

constexpr double RadiansPerHertz = 2 * std::numbers::pi / Synthesizer::SampleRate;
constexpr double Inaudible = 0.001;
/// Short enough to go unnoticed, long enough not to click.
constexpr float EdgeSeconds = 0.03f;

int SampleCount(float seconds)
{
    return RoundToInt(static_cast<double>(seconds) * Synthesizer::SampleRate);
}

/// Of a name such as "A4" or "F#5".
float FrequencyOf(std::string_view note)
{
    // A letter's position is its semitone above C, and the spaces stand where the sharps fall: C
    // is 0, D is 2 and E is 4.
    constexpr std::string_view Semitones = "C D EF G A B";
    constexpr int ConcertA = 4 * 12 + 9;
    const bool isSharp = note.size() == 3 && note[1] == '#';
    if (note.size() != (isSharp ? 3u : 2u) || Semitones.find(note.front()) == std::string_view::npos)
        throw FormatException("Not a note: " + std::string(note));
    // "F#5" gives 5 * 12 + 5 + 1 = 66, nine semitones above the 57 of "A4", so about 740 Hz.
    const int pitch = (note.back() - '0') * 12 + static_cast<int>(Semitones.find(note.front())) + isSharp;
    return 440 * std::exp2(static_cast<float>(pitch - ConcertA) / 12);
}

/// Even to the ear, which hears ratios.
float FrequencyAt(Glide hertz, float progress)
{
    // Halfway from 200 to 800 Hz is 400, not 500. Both ends must be above zero, for the ratio to
    // make sense.
    return hertz.From * std::pow(hertz.To / hertz.From, progress);
}

/// From silence up to 1 at `peak`, and down to silence again.
float Swell(float progress, float peak)
{
    // The callers' progress stays below 1, so even a peak of 0 or 1 divides by nothing that is
    // zero. The curve below is flat at the bottom and the top, which avoids clicks.
    const float height = progress < peak ? progress / peak : (1 - progress) / (1 - peak);
    return height * height * (3 - 2 * height);
}

} // namespace

Synthesizer::Synthesizer(float length, Ending ending) : _samples(SampleCount(length)), _ending(ending) {}

void Synthesizer::Play(const Instrument& instrument, float time, float step, std::string_view score, float gain)
{
    for (const std::string& word : Strings::Split(score, ' ')) {
        if (word.empty() || word == "|")
            continue;
        // A rest strikes nothing but still takes its step: in "C5 . E5" with a step of 0.25, E5
        // sounds half a second after C5.
        if (word != ".") {
            for (const std::string& note : Strings::Split(word, '+'))
                Strike(instrument, time, FrequencyOf(note), gain);
        }
        time += step;
    }
}

void Synthesizer::Whistle(float time, float duration, Glide hertz, float gain)
{
    constexpr float Peak = 0.1f;
    const int start = SampleCount(time);
    const int count = SampleCount(duration);
    // The phase is summed step by step, so the wave stays continuous while its frequency changes.
    double phase = 0;
    for (int index = 0; index < count; ++index) {
        const float progress = static_cast<float>(index) / static_cast<float>(count);
        phase += FrequencyAt(hertz, progress) * RadiansPerHertz;
        Add(start + index, static_cast<float>(std::sin(phase)) * Swell(progress, Peak) * gain);
    }
}

void Synthesizer::Noise(float time, float duration, Glide hertz, float peak, float gain)
{
    const int start = SampleCount(time);
    const int count = SampleCount(duration);
    float low = 0;
    float band = 0;
    float smoothed = 0;
    for (int index = 0; index < count; ++index) {
        const float progress = static_cast<float>(index) / static_cast<float>(count);
        // A state-variable band-pass, then a low-pass against hiss. Both are stable while the tuning stays below 1.
        const float tuning = std::min(static_cast<float>(FrequencyAt(hertz, progress) * RadiansPerHertz), 0.9f);
        // The three lines depend on their order, as each uses the value just updated above it. The
        // cap on the tuning takes hold at about 4584 Hz, and a glide above that sounds no higher.
        low += tuning * band;
        band += tuning * (_chance.Range(-1.0f, 1.0f) - low - band);
        smoothed += tuning * (band - smoothed);
        // A narrower band lets less through.
        Add(start + index, smoothed / std::sqrt(tuning) * Swell(progress, peak) * gain);
    }
}

void Synthesizer::Reverberate(float amount)
{
    // No delay is a multiple of another, so the reflections don't ring.
    constexpr std::array Delays{0.031f, 0.053f, 0.083f, 0.127f, 0.179f, 0.241f, 0.317f};
    constexpr float Absorption = 0.7f;
    // The reflections are read from this copy. Reading the buffer while adding to it would reflect
    // the reflections too.
    const std::vector<float> dry = _samples;
    for (const float delay : Delays) {
        const int offset = SampleCount(delay);
        for (int index = 0; index < std::ssize(dry); ++index)
            Add(index + offset, dry[index] * amount);
        // Each reflection is weaker than the last and upside down: 0.5 is followed by -0.35 and
        // 0.245.
        amount *= -Absorption;
    }
}

void Synthesizer::FadeOut(float seconds)
{
    // A fade longer than the sound covers all of it. The very last sample is multiplied by 0.
    const int count = std::min(SampleCount(seconds), static_cast<int>(_samples.size()));
    for (int fromEnd = 0; fromEnd < count; ++fromEnd)
        _samples.rbegin()[fromEnd] *= static_cast<float>(fromEnd) / static_cast<float>(count);
}

std::vector<std::int16_t> Synthesizer::Finish(float level)
{
    // The fade takes a fifth of the sound, so 0.4 s of 2 s. A Seamless sound gets none, as its end
    // has to meet its start at full strength.
    if (_ending == Ending::FadeOut)
        FadeOut(std::max(EdgeSeconds, Length() / 5));

    // Starting above zero keeps silence from dividing by zero, and keeps a barely audible mix from
    // being blown up to full level.
    auto loudest = static_cast<float>(Inaudible);
    for (const float sample : _samples)
        loudest = std::max(loudest, std::abs(sample));
    const float scale = level / loudest * std::numeric_limits<std::int16_t>::max();

    std::vector<std::int16_t> result(_samples.size());
    std::ranges::transform(_samples, result.begin(),
                           [scale](float sample) { return SaturatingCast<std::int16_t>(sample * scale); });
    return result;
}

void Synthesizer::Strike(const Instrument& instrument, float time, float hertz, float gain)
{
    const int start = SampleCount(time);
    // An attack of 0.003 s is 96 samples. With none, the ramp below is skipped, and so is its
    // division.
    const double attackSamples = instrument.Attack * SampleRate;
    for (const Instrument::Partial& partial : instrument.Partials) {
        const double angle = hertz * partial.Ratio * RadiansPerHertz;
        // Partials from 16000 Hz up can't be represented at this sample rate and would fold back
        // as false tones. The 9.2 partial of a C7 would lie near 19256 Hz, so it is left out.
        if (angle >= std::numbers::pi)
            continue;
        // A damped sine by recurrence, which needs no trigonometry per sample.
        const double decaySamples = partial.Decay * SampleRate;
        const double damping = std::exp(-1 / decaySamples);
        const double feedback = 2 * damping * std::cos(angle);
        // The partial is cut once it falls to a thousandth, after about 6.9 times its decay: 1.52
        // s for a decay of 0.22 s.
        const int count = CeilToInt(-std::log(Inaudible) * decaySamples);
        // The recurrence needs two neighbouring samples to start from: the sine at 0, and at one
        // step.
        double previous = 0;
        double current = gain * partial.Gain * std::sin(angle);
        for (int index = 0; index < count; ++index) {
            Add(start + index, static_cast<float>(index < attackSamples ? current * index / attackSamples : current));
            const double next = feedback * current - damping * damping * previous;
            previous = current;
            current = next;
        }
    }
}

void Synthesizer::Add(int index, float value)
{
    // Only the upper end is checked, so the index must not be negative. In a Seamless sound of
    // 32000 samples, index 32100 lands on 100; with FadeOut it is dropped.
    const auto size = static_cast<int>(_samples.size());
    if (index < size)
        _samples[index] += value;
    else if (_ending == Ending::Seamless)
        _samples[index % size] += value;
}

} // namespace Zavrinto::Content
