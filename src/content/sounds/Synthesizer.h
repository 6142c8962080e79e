#pragma once

#include "engine/math/Random.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Zavrinto::Content {

/// A timbre: sine waves at multiples of the note's frequency, each dying away at its own pace.
struct Instrument {
    struct Partial {
        float Ratio;
        float Gain;
        /// Seconds in which it falls to a third.
        float Decay;
    };

    /// Seconds to full level.
    float Attack;
    std::vector<Partial> Partials;
};

namespace Instruments {

inline const Instrument Marimba{0.003f, {{1, 1, 0.22f}, {4, 0.22f, 0.05f}, {9.2f, 0.04f, 0.02f}}};
inline const Instrument MusicBox{0.003f, {{1, 1, 0.45f}, {2, 0.25f, 0.25f}, {5.4f, 0.06f, 0.06f}}};
inline const Instrument Coin{0.001f, {{1, 1, 0.09f}, {2.01f, 0.3f, 0.06f}, {2.76f, 0.15f, 0.03f}}};
inline const Instrument WoodBlock{0.001f, {{1, 1, 0.025f}, {2.6f, 0.35f, 0.012f}}};
inline const Instrument Horn{0.025f, {{1, 1, 0.3f}, {2, 0.55f, 0.25f}, {3, 0.3f, 0.18f}, {4, 0.12f, 0.12f}}};
inline const Instrument Piano{0.006f, {{1, 1, 0.6f}, {2, 0.3f, 0.35f}, {3, 0.1f, 0.2f}}};
inline const Instrument Bass{0.01f, {{1, 1, 0.4f}, {2, 0.45f, 0.25f}, {3, 0.15f, 0.15f}}};
inline const Instrument Pad{0.6f, {{1, 1, 1.1f}, {1.004f, 0.6f, 1.1f}, {2, 0.15f, 0.8f}}};

} // namespace Instruments

/// From one value to another over a sound's length.
struct Glide {
    float From;
    float To;
};

/// Mixes notes, whistles and noise into one mono sound of a fixed length. Times are seconds, and gains count only
/// against each other, as Finish sets the level. It shares nothing, so it may run on any thread.
class Synthesizer {
public:
    static constexpr int SampleRate = 32000;

    /// What rings on past the end of a Seamless sound is heard at its start.
    enum class Ending { FadeOut, Seamless };

    Synthesizer(float length, Ending ending);

    float Length() const { return static_cast<float>(_samples.size()) / SampleRate; }
    /// The same numbers in every run.
    Engine::Random& Chance() { return _chance; }

    /// Plays a score such as "C5 . E5 C5+G5": one word every `step` seconds, where "." is a rest and "+" joins a chord.
    /// A "|" may mark bars and takes no time. Throws for a word that is no note.
    void Play(const Instrument& instrument, float time, float step, std::string_view score, float gain = 1);
    /// A pure tone that glides between two frequencies: a pop, a thud or a bird.
    void Whistle(float time, float duration, Glide hertz, float gain = 1);
    /// Noise around a gliding frequency, loudest at the fraction `peak` of its length: a swish, a rustle or wind.
    void Noise(float time, float duration, Glide hertz, float peak, float gain = 1);
    /// Puts everything so far into a small room.
    void Reverberate(float amount);
    /// Fades the last seconds to silence.
    void FadeOut(float seconds);

    /// The samples, the loudest of them at `level` of full scale.
    std::vector<std::int16_t> Finish(float level);

private:
    void Strike(const Instrument& instrument, float time, float hertz, float gain);
    void Add(int index, float value);

    std::vector<float> _samples;
    Ending _ending;
    Engine::Random _chance{1};
};

} // namespace Zavrinto::Content
