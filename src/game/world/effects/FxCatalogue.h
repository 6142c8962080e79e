/*
 * Describes the effects that can be spawned: which asset to load, how many instances to keep
 * ready, how long one lives and what is announced meanwhile. A pool is built from each
 * registration, and the events are timed from the moment an instance is activated.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "modules/audio/IAudioService.h"

#include <boost/describe/enum.hpp>

namespace Zavrinto::Game {

enum class EffectsId {
    // Counting starts at 1, so a value-initialised id equals none of these.
    QuarterHighlightTile = 1,
    CityGridAreaConstructionInstantFinish,
    QuarterConstructionInstantFinish,
    UnderConstruction,
    ConstructionFinished,
    MoveModeLifting,
    MoveModeFloating,
    MoveModeLanding,
    CityGridAreaHighlight,
    QuarterHighlightResizable
};
// Boost.Describe knows just the names listed here, so a new enumerator must be added to this list
// too.
BOOST_DESCRIBE_ENUM(EffectsId, QuarterHighlightTile, CityGridAreaConstructionInstantFinish,
                    QuarterConstructionInstantFinish, UnderConstruction, ConstructionFinished, MoveModeLifting,
                    MoveModeFloating, MoveModeLanding, CityGridAreaHighlight, QuarterHighlightResizable)

enum class FxEventType { Spawned, Destroyed, UpdateVisualState };

struct FxEvent {
    FxEventType Type{};
    float TriggerAfterTime = 0;
};

struct FxRegistration {
    std::string Name;
    EffectsId EffectId{};
    Engine::AssetReference EffectTemplateReference;
    /// 0 or less: the effect lives until it is released, and its events never fire.
    float DestroyAfterTime = 3;
    // Loaded as soon as the pool is built.
    int StartPoolAmount = 0;
    // When false, a spawn that finds no waiting instance is dropped: with a start amount of 2, a
    // third effect at the same time does not appear.
    bool CanPoolAmountIncrease = false;
    std::vector<FxEvent> FxEvents;
    Modules::AudioContainerPtr SfxOnStart;
};

/// The world's effects, each id at most once.
struct FxCatalogue {
    std::vector<FxRegistration> RegisteredEffects;
};

} // namespace Zavrinto::Game
