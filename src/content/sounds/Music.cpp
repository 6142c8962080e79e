/*
 * Composes two pieces of music, one for the city and one for the quarters. Melodies and
 * accompaniment are written as text in eighths, where a dot starts no new note. A piece is a row
 * of eight-bar sections; PlaySection lays the melody over a whole section and the accompaniment
 * bar by bar. The pieces share bars and melodies and differ in tempo, order and lead instruments.
 */
#include "content/sounds/SoundRecipe.h"
#include "content/sounds/Sounds.h"

namespace Zavrinto::Content {

using namespace Instruments;

namespace {

constexpr int EighthsPerBar = 8;
constexpr float MusicLevel = 0.6f;

/// One bar of accompaniment, in eighths.
struct Harmony {
    std::string_view BassLine;
    std::string_view Arpeggio;
    std::string_view Chord;
};

// The bass strikes on the first and fifth eighth, where the arpeggio has dots, so the two take
// turns. The chord is a single entry and strikes once, at the start of the bar.
constexpr Harmony C{"C3 . . . G2 . . .", ". G3 E4 C4 . G3 E4 .", "C4+E4+G4"};
constexpr Harmony Dm{"D3 . . . A2 . . .", ". A3 F4 D4 . A3 F4 .", "A3+D4+F4"};
constexpr Harmony Em{"E3 . . . B2 . . .", ". B3 G4 E4 . B3 G4 .", "B3+E4+G4"};
constexpr Harmony F{"F2 . . . C3 . . .", ". A3 F4 C4 . A3 F4 .", "A3+C4+F4"};
constexpr Harmony G{"G2 . . . D3 . . .", ". G3 D4 B3 . G3 D4 .", "B3+D4+G4"};
constexpr Harmony Am{"A2 . . . E3 . . .", ". A3 E4 C4 . A3 E4 .", "A3+C4+E4"};

/// Eight bars.
struct Section {
    std::array<Harmony, 8> Bars;
    std::string_view Melody;
    const Instrument* Lead;
};

constexpr std::array VerseBars{C, Am, F, G, C, Em, F, G};
// Eight signs stand between two strokes, one for each eighth, and the eight bars match the eight
// harmonies. A missing sign would shift the rest against the accompaniment.
constexpr std::string_view VerseMelody =
    "E5 . . G5 . . D5 C5 | E5 . . . . . . . | A4 . C5 . F5 . E5 C5 | D5 . . . . . . . | "
    "E5 . . G5 . . A5 G5 | B4 . E5 . G5 . . . | A5 . G5 F5 . C5 . E5 | D5 . . . . . . .";
constexpr std::array BridgeBars{F, G, Em, Am, Dm, G, C, C};
constexpr std::string_view BridgeMelody =
    ". . A5 . C6 . A5 . | G5 . . D5 . . . . | . . G5 . B5 . G5 . | E5 . . C5 . . . . | "
    "F5 . E5 D5 . . A5 . | G5 . . D5 . . B4 . | C5 . . . . . . . | . . . . . . . .";
constexpr std::string_view RestMelody = "G5 . . . . . . . | . . . . E5 . . . | C5 . . . . . . . | . . . . D5 . . . | "
                                        "E5 . . . . . . . | . . . . G5 . . . | A5 . . . . . . . | . . . . . . . .";

void PlaySection(Synthesizer& synth, const Section& section, float time, float eighth)
{
    synth.Play(*section.Lead, time, eighth, section.Melody, 0.55f);
    for (const Harmony& bar : section.Bars) {
        synth.Play(Bass, time, eighth, bar.BassLine, 0.45f);
        synth.Play(Marimba, time, eighth, bar.Arpeggio, 0.22f);
        synth.Play(Pad, time, eighth, bar.Chord, 0.1f);
        // Counted from 0, eighths 2 and 6 are the second and fourth beats of the bar.
        for (const float backbeat : {2.0f, 6.0f})
            synth.Noise(time + backbeat * eighth, 0.09f, {4000, 3500}, 0.15f, 0.05f);
        time += EighthsPerBar * eighth;
    }
}

SoundRecipe Piece(float beatsPerMinute, std::vector<Section> sections)
{
    // A beat is 60 / tempo seconds and an eighth half of that: at 96 it is 0.3125 s, so a bar
    // takes 2.5 s and a section 20 s.
    const float eighth = 30 / beatsPerMinute;
    const float sectionLength = static_cast<float>(VerseBars.size()) * EighthsPerBar * eighth;
    const auto compose = [=](Synthesizer& synth) {
        for (std::size_t index = 0; index < sections.size(); ++index)
            PlaySection(synth, sections[index], static_cast<float>(index) * sectionLength, eighth);
        synth.Reverberate(0.22f);
    };
    // The length is that of the bars alone, 4 * 20 = 80 s for the city, with nothing added for the
    // echo.
    return {sectionLength * static_cast<float>(sections.size()), MusicLevel, compose, Synthesizer::Ending::Seamless};
}

} // namespace

void AddMusic(Game::AudioAssetCatalogue& catalogue)
{
    catalogue.Music_City = RegisterSound("Music_City", Piece(96, {{VerseBars, VerseMelody, &Piano},
                                                                  {BridgeBars, BridgeMelody, &Piano},
                                                                  {VerseBars, VerseMelody, &MusicBox},
                                                                  {VerseBars, RestMelody, &MusicBox}}));
    catalogue.Music_Quarter = RegisterSound(
        "Music_Quarter", Piece(108, {{BridgeBars, BridgeMelody, &Marimba}, {VerseBars, VerseMelody, &Marimba}}));
}

} // namespace Zavrinto::Content
