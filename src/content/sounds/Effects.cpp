/*
 * Writes the game's short sounds as recipes and registers them in the catalogue. Small factories
 * such as Pop, Phrase and Fanfare turn pitches or a score into a recipe of length, level and
 * composing function, while a few richer sounds are composed by functions of their own. A
 * composing function gets its synthesizer as an argument and places each part at its own time in
 * seconds. The catalogue is filled group by group.
 */
#include "content/sounds/SoundRecipe.h"
#include "content/sounds/Sounds.h"

namespace Zavrinto::Content {

using namespace Instruments;
using Game::AudioAssetCatalogue;

namespace {

// The more often a sound is heard, the softer it is.
constexpr float Soft = 0.2f;
constexpr float Clear = 0.32f;
constexpr float Festive = 0.48f;
constexpr float Room = 0.2f;

/// A bubble that rises from this frequency.
SoundRecipe Pop(float hertz)
{
    // The pitch ends at 1.8 times its start: 420 Hz climbs to 756 Hz. The whistle takes 0.07 s of
    // the 0.12 s.
    return {0.12f, Soft, [hertz](Synthesizer& synth) { synth.Whistle(0, 0.07f, {hertz, hertz * 1.8f}); }};
}

// The noise fills the whole length, and the order of the glide gives the direction: {500, 2200}
// rises.
SoundRecipe Swish(float duration, Glide hertz)
{
    return {duration, Soft, [=](Synthesizer& synth) { synth.Noise(0, duration, hertz, 0.45f); }};
}

/// A few quick notes.
SoundRecipe Phrase(const Instrument& instrument, float step, std::string_view score, float length, float level)
{
    // Keeps a reference to the instrument and a view of the score, not copies, so both have to
    // outlive the recipe. The string literals passed in this way do.
    const auto compose = [&instrument, step, score](Synthesizer& synth) {
        synth.Play(instrument, 0, step, score);
        synth.Reverberate(Room);
    };
    return {length, level, compose};
}

/// Horns, with sparkles over them.
SoundRecipe Fanfare(std::string_view horns, std::string_view sparkles, float length)
{
    // Both voices count from the same start with the same step, so the dots that open the sparkles
    // are their delay. For the level-up, seven dots hold them back 7 * 0.11 = 0.77 s, to the
    // moment of the last horn chord.
    const auto compose = [horns, sparkles](Synthesizer& synth) {
        constexpr float Step = 0.11f;
        synth.Play(Horn, 0, Step, horns);
        synth.Play(MusicBox, 0, Step, sparkles, 0.6f);
        synth.Reverberate(Room);
    };
    return {length, Festive, compose};
}

/// A card that is dealt, and then shines.
SoundRecipe Card(std::string_view score)
{
    // The shine starts at 0.08 s, before the 0.12 s of noise are over, so the two run into each
    // other.
    const auto compose = [score](Synthesizer& synth) {
        synth.Noise(0, 0.12f, {1500, 3500}, 0.6f, 0.7f);
        synth.Play(MusicBox, 0.08f, 0.07f, score);
    };
    return {0.9f, Clear, compose};
}

SoundRecipe Banknotes(std::string_view bell)
{
    const auto compose = [bell](Synthesizer& synth) {
        for (const float time : {0.0f, 0.045f})
            synth.Noise(time, 0.05f, {2200, 3200}, 0.2f, 0.8f);
        // With a step of 0 the score can only be a single chord, as a second one would fall on the
        // same moment.
        synth.Play(Coin, 0.07f, 0, bell, 0.6f);
    };
    return {0.45f, Soft, compose};
}

// Three knocks up to 0.2 s, a thud at 0.3 s made of a falling whistle and noise, then two bright
// notes. It doesn't reverberate itself, so FirstConstruction can add to it and reverberate once
// for the whole.
void Construction(Synthesizer& synth)
{
    synth.Play(WoodBlock, 0, 0.1f, "G4 A4 G4", 0.8f);
    synth.Whistle(0.3f, 0.2f, {190, 70}, 1.2f);
    synth.Noise(0.3f, 0.3f, {900, 300}, 0.1f, 0.4f);
    synth.Play(Marimba, 0.42f, 0.09f, "G5 C6", 0.6f);
}

void FirstConstruction(Synthesizer& synth)
{
    Construction(synth);
    synth.Play(MusicBox, 0.62f, 0.08f, "E6 G6 A6 C6+C7", 0.45f);
    synth.Reverberate(Room);
}

// Each part starts shortly before the previous one ends: the noise lasts until 0.25 s, the whistle
// runs from 0.22 to 0.31 s, and the notes start at 0.28 s.
void Unwrapping(Synthesizer& synth)
{
    synth.Noise(0, 0.25f, {600, 3500}, 0.8f, 0.7f);
    synth.Whistle(0.22f, 0.09f, {300, 800});
    synth.Play(MusicBox, 0.28f, 0.05f, "G5 C6 E6 A6", 0.4f);
    synth.Reverberate(Room);
}

void Clockwork(Synthesizer& synth)
{
    synth.Play(WoodBlock, 0, 0.06f, "C5 G4 D5 A4 E5 C5 G5", 0.8f);
    synth.Play(MusicBox, 0.45f, 0.1f, "G5 C6+E6", 0.6f);
    synth.Reverberate(Room);
}

void AddInterface(AudioAssetCatalogue& sounds)
{
    sounds.Sfx_ButtonTap = RegisterVariants("Sfx_ButtonTap", {Pop(420), Pop(445), Pop(470)});
    sounds.Sfx_TabTap = RegisterSound("Sfx_TabTap", Phrase(WoodBlock, 0.04f, "E5 A5", 0.25f, Soft));
    sounds.Sfx_QuarterTap = RegisterSound("Sfx_QuarterTap", Phrase(Marimba, 0.06f, "G4 C5", 0.6f, Clear));
    sounds.Sfx_SlideIn = RegisterSound("Sfx_SlideIn", Swish(0.28f, {500, 2200}));
    sounds.Sfx_NotFound = RegisterSound("Sfx_NotFound", Phrase(Marimba, 0, "E5", 0.5f, Soft));
}

void AddCollecting(AudioAssetCatalogue& sounds)
{
    const auto coins = [](std::string_view score) { return Phrase(Coin, 0.05f, score, 0.5f, Soft); };
    sounds.Sfx_CollectCoins =
        RegisterVariants("Sfx_CollectCoins", {coins("G6 E6 A6"), coins("E6 A6 G6"), coins("A6 G6 C7")});
    sounds.Sfx_CollectCash = RegisterVariants("Sfx_CollectCash", {Banknotes("C6+G6"), Banknotes("E6+A6")});
    sounds.Sfx_CollectDiamonds = RegisterSound("Sfx_CollectDiamonds", Phrase(MusicBox, 0.045f, "C7 G6 D7 E7", 1, Soft));
    sounds.Sfx_CollectXP = RegisterSound("Sfx_CollectXP", Phrase(MusicBox, 0.05f, "G5 A5 D6", 0.8f, Soft));
    sounds.Sfx_CollectBusinessCard = RegisterSound("Sfx_CollectBusinessCard", Card("A5 C6"));
    sounds.Sfx_CollectManagerCard = RegisterSound("Sfx_CollectManagerCard", Card("G5 C6 E6"));
}

void AddBuilding(AudioAssetCatalogue& sounds)
{
    const auto upgrade = [](std::string_view score) { return Phrase(Marimba, 0.05f, score, 0.5f, Soft); };
    sounds.Sfx_BuildingUpgraded =
        RegisterVariants("Sfx_BuildingUpgraded", {upgrade("C5 G5"), upgrade("D5 A5"), upgrade("E5 C6")});
    sounds.Sfx_BuildingPlaced = RegisterSound("Sfx_BuildingPlaced", {1.1f, Festive, Construction});
    // The last chord starts at 0.62 + 3 * 0.08 = 0.86 s, so 1.9 s leaves it about a second to
    // ring.
    sounds.Sfx_BuildingPlacedFirstTime =
        RegisterSound("Sfx_BuildingPlacedFirstTime", {1.9f, Festive, FirstConstruction});
    sounds.Sfx_ProductionAutomated = RegisterSound("Sfx_ProductionAutomated", {1.6f, Festive, Clockwork});
    sounds.Sfx_MilestoneReached =
        RegisterSound("Sfx_MilestoneReached", Phrase(MusicBox, 0.07f, "C5 E5 G5 A5 C6+E6", 1.5f, Clear));
}

void AddRewards(AudioAssetCatalogue& sounds)
{
    sounds.Sfx_Reward = RegisterSound("Sfx_Reward", Phrase(MusicBox, 0.08f, "E5 A5 G5 C6+G6", 1.4f, Clear));
    sounds.Sfx_RewardUnwrap = RegisterSound("Sfx_RewardUnwrap", {1.4f, Festive, Unwrapping});
    sounds.Sfx_QuestClaimed =
        RegisterSound("Sfx_QuestClaimed", Phrase(Marimba, 0.09f, "G4+E5 A4+F5 . C5+G5+C6", 1.1f, Festive));
    sounds.Sfx_UpgradeManager = RegisterSound("Sfx_UpgradeManager", Fanfare("E4+G4 G4+C5", ". . E6 G6", 1.4f));
    sounds.Sfx_ManagerUnlocked =
        RegisterSound("Sfx_ManagerUnlocked", Fanfare("G4 . A4 . E4+G4+C5", ". . . . C6 E6 A6 G6", 2));
    sounds.Sfx_Levelup =
        RegisterSound("Sfx_Levelup", Fanfare("C4 G4 E4 A4 . D4+G4+B4 . E4+G4+C5", ". . . . . . . C6 E6 G6 C7", 2.4f));
    sounds.Sfx_QuarterCompleted =
        RegisterSound("Sfx_QuarterCompleted", Fanfare("C4+E4 . G4 E4+C5 . . F4+A4 . C5 G4+D5 . . C4+G4+C5+E5",
                                                      ". . . . . . . . . . . . C6 E6 G6 A6 G6 C7", 3.2f));
}

} // namespace

void AddEffects(AudioAssetCatalogue& catalogue)
{
    // The groups set different fields, so their order is free.
    AddInterface(catalogue);
    AddCollecting(catalogue);
    AddBuilding(catalogue);
    AddRewards(catalogue);
}

} // namespace Zavrinto::Content
