#pragma once

#include "engine/time/DateTime.h"
#include "game/design/DesignFwd.h"

namespace Zavrinto::Game {

struct TimeskipConstantsDefinitionRangeDefinition;

/// The formulas whose constants come with the design data.
class IFormulaService {
public:
    virtual ~IFormulaService() = default;

    /// The price of skipping the remaining time, as a cost: negative or 0.
    virtual int TimeskipCost(Engine::TimeSpan duration, const TimeskipConstantsDefinition& definition) const = 0;
    /// Rounds to two or three significant digits, halves to even, and amounts below 1 up. Saturates.
    virtual int SmartRounding(double value) const = 0;
};

/// The price of skipping time, before rounding.
class TimeskipFormulaService {
public:
    static double Cost(Engine::TimeSpan time, const TimeskipConstantsDefinition& definition);
    /// Never negative; 0 also where the power has no real value.
    static double Cost(Engine::TimeSpan time, const TimeskipConstantsDefinitionRangeDefinition& range);
};

/// Stateless. The main context owns one.
class FormulaService final : public IFormulaService {
public:
    int TimeskipCost(Engine::TimeSpan duration, const TimeskipConstantsDefinition& definition) const override;
    int SmartRounding(double value) const override;
};

} // namespace Zavrinto::Game
