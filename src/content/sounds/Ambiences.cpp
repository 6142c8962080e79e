/*
 * Composes the background sounds of the city, the quarters and a property. Each is a list of
 * layers, a small sound with an interval, and RegisterAmbience scatters every layer over the same
 * length on its own, so layers may overlap. Pauses and some of the pitches come from the
 * synthesizer's own chance. The finished sounds go into the catalogue, some of them under several
 * names.
 */
#include "content/sounds/SoundRecipe.h"
#include "content/sounds/Sounds.h"

namespace Zavrinto::Content {

using namespace Instruments;

namespace {

constexpr float AmbienceLength = 24;
constexpr float AmbienceLevel = 0.1f;

/// Something that is heard again and again, after irregular pauses of about this many seconds.
struct Layer {
    void (*Sound)(Synthesizer& synth, float time);
    float Interval;
};

void Breeze(Synthesizer& synth, float time)
{
    synth.Noise(time, 7, {synth.Chance().Range(300.0f, 600.0f), synth.Chance().Range(300.0f, 600.0f)}, 0.5f, 0.25f);
}

// One call of a few chirps that share pitch, bend and gain. A bend below 1 makes each chirp fall,
// above 1 rise. Starts are 0.13 s apart and a chirp lasts 0.08 s, which leaves a gap of 0.05 s.
void Bird(Synthesizer& synth, float time)
{
    const float pitch = synth.Chance().Range(2300.0f, 3400.0f);
    const float bend = synth.Chance().Range(0.75f, 1.3f);
    const float gain = synth.Chance().Range(0.15f, 0.4f);
    for (int chirps = synth.Chance().Range(2, 5); chirps > 0; --chirps) {
        synth.Whistle(time, 0.08f, {pitch, pitch * bend}, gain);
        time += 0.13f;
    }
}

void PassingCar(Synthesizer& synth, float time)
{
    synth.Noise(time, 3.5f, {260, 150}, 0.5f, 0.5f);
}

void Murmur(Synthesizer& synth, float time)
{
    // At an interval of 0.3 the bursts start 0.15 to 0.45 s apart, and as each lasts 0.5 s, they
    // run together without a gap.
    synth.Noise(time, 0.5f, {synth.Chance().Range(350.0f, 700.0f), synth.Chance().Range(350.0f, 700.0f)}, 0.4f, 0.15f);
}

void ShopBell(Synthesizer& synth, float time)
{
    synth.Play(MusicBox, time, 0.16f, "G6 E6", 0.18f);
}

void Typing(Synthesizer& synth, float time)
{
    synth.Play(WoodBlock, time, 0.09f, "C6 D6 C6 . D6 C6 . C6", 0.12f);
}

void Hammering(Synthesizer& synth, float time)
{
    synth.Play(WoodBlock, time, 0.35f, "G4 G4 G4", 0.35f);
}

void Carousel(Synthesizer& synth, float time)
{
    synth.Play(MusicBox, time, 0.21f, "C6 G5 A5 E6 D6 . A5", 0.1f);
}

Modules::AudioContainerPtr RegisterAmbience(const std::string& name, std::vector<Layer> layers)
{
    const auto compose = [layers](Synthesizer& synth) {
        for (const auto& [sound, interval] : layers) {
            // A layer first sounds within half an interval, then again after half to one and a
            // half intervals: for 5 that is 0 to 2.5 s, then 2.5 to 7.5 s each time. The interval
            // must be above 0, or the loop would never reach the end.
            for (float time = synth.Chance().Range(0.0f, interval / 2); time < synth.Length();
                 time += interval * synth.Chance().Range(0.5f, 1.5f))
                sound(synth, time);
        }
        synth.Reverberate(0.3f);
    };
    return RegisterSound(name, {AmbienceLength, AmbienceLevel, compose});
}

} // namespace

void AddAmbiences(Game::AudioAssetCatalogue& catalogue)
{
    catalogue.Sfx_CityAmbient = RegisterAmbience("Sfx_CityAmbient", {{Breeze, 3}, {PassingCar, 5}, {Bird, 5}});
    catalogue.Sfx_QuarterAmbient = RegisterAmbience("Sfx_QuarterAmbient", {{Breeze, 3}, {Murmur, 0.3f}, {Bird, 4}});
    catalogue.Sfx_PropertyAmbient = RegisterAmbience("Sfx_PropertyAmbient", {{Breeze, 3}, {Bird, 1.8f}});

    const auto offices = RegisterAmbience("Sfx_Offices", {{PassingCar, 4}, {Murmur, 0.3f}, {Typing, 6}, {Bird, 7}});
    const auto shops = RegisterAmbience("Sfx_Shops", {{Breeze, 4}, {Murmur, 0.2f}, {ShopBell, 9}, {Bird, 6}});
    const auto fair = RegisterAmbience("Sfx_Fair", {{Murmur, 0.15f}, {Carousel, 10}, {Bird, 6}});
    const auto workshops = RegisterAmbience("Sfx_Workshops", {{Breeze, 3}, {PassingCar, 6}, {Hammering, 6}});
    // These entries reuse sounds already in the catalogue, so the fields above have to be set
    // first.
    catalogue.QuartersAmbient = {{"BusinessQuarter", offices},
                                 {"CommercialQuarter", shops},
                                 {"EntertainmentQuarter", fair},
                                 {"ProductionBuildingQueued", workshops},
                                 {"ProductionBuildingFarm", catalogue.Sfx_PropertyAmbient},
                                 {"Decoration", catalogue.Sfx_PropertyAmbient},
                                 {"SurvivalBuilding", catalogue.Sfx_QuarterAmbient}};
    catalogue.PropertiesAmbient = {{"property.player_home", catalogue.Sfx_PropertyAmbient}};
}

} // namespace Zavrinto::Content
